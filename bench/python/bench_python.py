"""The Python package as a data user meets it: a million old numbers, against
phonenumbers, against the C interface, and the Dask recipe on a local cluster
beside one process. Prints figures; fails on none."""
import importlib.util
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


def recipe():
    spec = importlib.util.spec_from_file_location("dask_convert", RECIPE)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def dask_figures(numbers):
    """MB/s of the recipe on a local cluster of two processes, its start
    included, then on the cluster already running; and of one process
    converting the same files with convert_many."""
    with tempfile.TemporaryDirectory() as work:
        source = pathlib.Path(work) / "in"
        source.mkdir()
        for index in range(8):
            (source / f"part{index}.txt").write_text("\n".join(numbers[index::8]) + "\n")
        size = sum(path.stat().st_size for path in source.iterdir())
        command = [sys.executable, str(RECIPE), str(source), str(pathlib.Path(work) / "out"), "--workers", "2"]
        cluster = median_seconds(lambda: subprocess.run(command, check=True, capture_output=True), 3)
        convert_lines = recipe().convert_lines
        with LocalCluster(n_workers=2, processes=True, threads_per_worker=1) as local, Client(local):
            target = str(pathlib.Path(work) / "warm")
            running = median_seconds(lambda: convert_lines(str(source), target, "province", "national"), 3)

        def one_process():
            for path in sorted(source.iterdir()):
                lines = path.read_text().split("\n")[:-1]
                (pathlib.Path(work) / path.name).write_text("\n".join(ternavel.convert_many(lines)) + "\n")

        single = median_seconds(one_process, 3)
    return size / cluster / 1e6, size / running / 1e6, size / single / 1e6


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
    cluster, running, single = dask_figures(numbers)

    print(f"convert_many on {COUNT} old numbers: {ternavel_ns:.0f} ns a number; phonenumbers.parse and "
          f"format_number on {PEER_COUNT} of them as today's numbers: {peer_ns:.0f} ns a number")
    print(f"python convert ratio over phonenumbers: {peer_ns / ternavel_ns:.0f}")
    print(f"python convert ns per number: {ternavel_ns:.0f}")
    print(f"convert_series on a pandas Series of {COUNT}: {series_ns:.0f} ns a number; "
          f"the C interface on the same numbers: {capi_ns:.0f} ns a number")
    print(f"python series time over C++: {series_ns / capi_ns:.2f}")
    print(f"dask local cluster MB/s: {cluster:.1f} (2 worker processes, their start included; {running:.1f} once "
          f"started); single process MB/s: {single:.1f}")


if __name__ == "__main__":
    main()
