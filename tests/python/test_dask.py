"""The Dask recipe on a cluster of two worker processes, against ternavel-convert.

The recipe converts with the package, which writes a number already of
today's plan in the form asked, where ternavel-convert keeps its bytes.
"""
import os
import pathlib
import random
import subprocess
import sys

import pandas
import pytest

import ternavel

RECIPE = pathlib.Path(__file__).parents[2] / "tools" / "dask-convert.py"
CONVERTER = os.environ["TERNAVEL_CONVERT"]

# Old numbers in the shapes of the time, numbers of today, foreign, unknown
# and empty values, and words.
SHAPES = ["{} {} {} {}", "16 {} {} {} {}", "(1) {}.{}.{}.{}", "0{}{}{}{}0", "+44 20 7946 {}{}", "20 {} {} {}", "", "néant"]


def values(seed, count):
    rng = random.Random(seed)
    pairs = lambda: [f"{rng.randrange(100):02d}" for _ in range(4)]
    return [rng.choice(SHAPES).format(*pairs()) for _ in range(count)]


def run_recipe(*args):
    subprocess.run([sys.executable, str(RECIPE), *args], check=True, timeout=300)


def converted(path, *options):
    return subprocess.run([CONVERTER, *options, str(path)], capture_output=True, check=False).stdout


def as_the_package_writes(values, kept, **settings):
    """The converter's values, but the package's where the converter kept the value as it was."""
    return [ternavel.convert_many([value], **settings)[0] if value == out else out for value, out in zip(values, kept)]


@pytest.mark.parametrize(
    "origin, form, ending, folder",
    [
        pytest.param("ile-de-france", "national", "\n", str, id="ile-de-france-national"),
        # A value ending in CR makes CR CR LF, of which one CR is the value's;
        # the folders are given as a cluster's workers may need them, as URLs.
        pytest.param("province", "e164", "\r\n", pathlib.Path.as_uri, id="province-e164-crlf-urls"),
    ],
)
def test_lines_convert_as_the_converter_converts_them(tmp_path, origin, form, ending, folder):
    source = tmp_path / "in"
    source.mkdir()
    for index in range(4):
        lines = values(index, 2000) + ["45 67 89 01\r"]
        last = ending if index < 3 else ""  # the last file ends without one
        (source / f"part{index}.txt").write_bytes((ending.join(lines) + last).encode())
    run_recipe(folder(source), folder(tmp_path / "out"), "--origin", origin, "--format", form)
    for path in sorted(source.iterdir()):
        written = (tmp_path / "out" / path.name).read_bytes().decode()
        kept = converted(path, "--lines", "--origin", origin, "--format", form).decode()
        read = path.read_bytes().decode().split("\n")
        if read[-1] == "":
            read.pop()
        # As the converter reads them: one CR before the LF, or at the end, is the ending's.
        read = [line[:-1] if line.endswith("\r") else line for line in read]
        lines = as_the_package_writes(read, kept.split("\n")[:-1], origin=origin, form=form)
        assert written == "".join(line + "\n" for line in lines), path.name


def test_a_csv_column_converts_as_the_converter_converts_it(tmp_path):
    source = tmp_path / "in"
    source.mkdir()
    for index in range(3):
        frame = pandas.DataFrame({"nom": [f"n{i}" for i in range(500)], "tel": values(10 + index, 500)})
        frame.to_csv(source / f"part{index}.csv", index=False)
    run_recipe(str(source), str(tmp_path / "out"), "--csv", "tel")
    read = dict(dtype=str, keep_default_na=False)
    written = pandas.concat(pandas.read_csv(path, **read) for path in sorted((tmp_path / "out").glob("*.csv")))
    expected = pandas.concat(
        pandas.read_csv(pandas.io.common.BytesIO(converted(path, "--csv", "tel")), **read)
        for path in sorted(source.glob("*.csv")))
    original = pandas.concat(pandas.read_csv(path, **read) for path in sorted(source.glob("*.csv")))
    assert written["tel"].tolist() == as_the_package_writes(original["tel"].tolist(), expected["tel"].tolist())
    assert written["nom"].tolist() == expected["nom"].tolist()
