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


@pytest.mark.parametrize("origin, form", [("ile-de-france", "national"), ("province", "e164")])
def test_lines_convert_as_the_converter_converts_them(tmp_path, origin, form):
    source = tmp_path / "in"
    source.mkdir()
    for index in range(4):
        (source / f"part{index}.txt").write_text("\n".join(values(index, 2000)) + "\n")
    run_recipe(str(source), str(tmp_path / "out"), "--origin", origin, "--format", form)
    for path in sorted(source.iterdir()):
        written = (tmp_path / "out" / path.name).read_text()
        kept = converted(path, "--lines", "--origin", origin, "--format", form).decode()
        lines = as_the_package_writes(path.read_text().split("\n")[:-1], kept.split("\n")[:-1], origin=origin, form=form)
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
