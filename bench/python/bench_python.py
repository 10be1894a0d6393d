"""The Python package as a data user meets it: a million old numbers, against
phonenumbers, against the C interface, and the Dask recipe on a local cluster
beside one process. Prints figures; fails on none."""
import importlib
import os
import pathlib
import random
import statistics
import subprocess
import sys
import tempfile
import time

import pandas
import phonenumbers
from distributed import Client, LocalCluster

import ternavel

COUNT = 1_000_000
PEER_COUNT = 20_000  # phonenumbers takes some tens of microseconds a number
DASK_FILES = 14  # of a million numbers each: some 200 MB
RUNS = 5
PROBE = os.environ["TERNAVEL_CAPI_PROBE"]
RECIPE = pathlib.Path(__file__).parents[2] / "tools" / "dask-convert.py"


def old_numbers(count, seed=1996):
    """Old numbers in the shapes stored data has them, each converted by ternavel."""
    rng = random.Random(seed)
    province = ["{} {} {} {}", "{}.{}.{}.{}", "16 {} {} {} {}", "{}{}{}{}"]
    paris = ["16 1 {} {} {} {}", "(1) {} {} {} {}"]
    # The first pairs of numbers of the time, in the province and in Paris.
    province_keys = ["45", "46", "47", "48", "42", "40", "38", "56", "61", "78", "88", "93", "20", "31"]
    paris_keys = ["40", "42", "43", "45", "46", "47", "48", "60", "64"]
    numbers = []
    while len(numbers) < count:
        shape = rng.choice(province + paris)
        keys = paris_keys if shape in paris else province_keys
        numbers.append(shape.format(rng.choice(keys), *(f"{rng.randrange(100):02d}" for _ in range(3))))
    return numbers


def median_seconds(work, runs=RUNS):
    """The median time of work(), whose result is kept, as a user keeps a
    converted column, until the clock has stopped."""
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        result = work()
        times.append(time.perf_counter() - start)
        del result
    return statistics.median(times)


def phonenumbers_ns(today):
    """What a user of phonenumbers does with today's numbers: parse, then format."""
    sample = today[:PEER_COUNT]
    national = phonenumbers.PhoneNumberFormat.NATIONAL

    def work():
        return [phonenumbers.format_number(phonenumbers.parse(number, "FR"), national) for number in sample]

    return median_seconds(work, 3) / len(sample) * 1e9


def recipe(folder):
    """The Dask recipe as a module that the workers import by name, as they
    would a package of every machine's."""
    (folder / "dask_convert.py").symlink_to(RECIPE)
    sys.path.insert(0, str(folder))
    os.environ["PYTHONPATH"] = os.pathsep.join([str(folder), os.environ.get("PYTHONPATH", "")])
    return importlib.import_module("dask_convert")


def dask_figures(numbers):
    """MB/s of the recipe on a running local cluster of two worker processes,
    and of one process converting each file the same way, on some 200 MB of
    files; and the seconds the cluster takes to start."""
    with tempfile.TemporaryDirectory() as work:
        module = recipe(pathlib.Path(work))
        source, alone = pathlib.Path(work) / "in", pathlib.Path(work) / "alone"
        source.mkdir()
        alone.mkdir()
        step = len(numbers) // DASK_FILES
        for index in range(DASK_FILES):  # each file the million numbers from another one on
            turned = numbers[index * step:] + numbers[:index * step]
            (source / f"part{index:02d}.txt").write_text("\n".join(turned) + "\n")
        names = module.names(str(source), "*.txt")
        size = sum((source / name).stat().st_size for name in names)
        single = median_seconds(lambda: [
            module.convert_text_file(name, str(source), str(alone), "province", "national") for name in names], 3)
        start = time.perf_counter()
        with LocalCluster(n_workers=2, processes=True, threads_per_worker=1) as local, Client(local):
            started = time.perf_counter() - start
            runs = [pathlib.Path(work) / f"cluster{run}" for run in range(3)]
            for target in runs:
                target.mkdir()
            targets = iter(runs)
            running = median_seconds(
                lambda: module.convert_lines(str(source), str(next(targets)), "province", "national"), len(runs))
        # Each run wrote every file anew.
        if any((alone / name).read_bytes() != (target / name).read_bytes() for target in runs for name in names):
            raise SystemExit("the cluster and the process wrote different files")
    return size, size / running / 1e6, size / single / 1e6, started


def main():
    numbers = old_numbers(COUNT)
    today = ternavel.convert_many(numbers, errors="raise")
    ternavel_ns = median_seconds(lambda: ternavel.convert_many(numbers)) / COUNT * 1e9
    peer_ns = phonenumbers_ns(today)
    series = pandas.Series(numbers)
    series_ns = median_seconds(lambda: ternavel.convert_series(series)) / COUNT * 1e9
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as listed:
        listed.write("\n".join(numbers) + "\n")
        listed.flush()
        capi_ns = float(subprocess.run([PROBE, listed.name], check=True, capture_output=True, text=True).stdout)
    size, cluster, single, started = dask_figures(numbers)

    print(f"convert_many on {COUNT} old numbers: {ternavel_ns:.0f} ns a number; phonenumbers.parse and "
          f"format_number on {PEER_COUNT} of them as today's numbers: {peer_ns:.0f} ns a number")
    print(f"python convert ratio over phonenumbers: {peer_ns / ternavel_ns:.0f}")
    print(f"python convert ns per number: {ternavel_ns:.0f}")
    print(f"convert_series on a pandas Series of {COUNT}: {series_ns:.0f} ns a number; "
          f"the C interface on the same numbers: {capi_ns:.0f} ns a number")
    print(f"python series time over C++: {series_ns / capi_ns:.2f}")
    print(f"dask local cluster MB/s: {cluster:.1f} (2 worker processes, {DASK_FILES} files of "
          f"{size / DASK_FILES / 1e6:.0f} MB, once started; its start took {started:.1f} s); "
          f"single process MB/s: {single:.1f}")


if __name__ == "__main__":
    main()
