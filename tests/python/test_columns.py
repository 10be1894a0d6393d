"""Columns converted in one call: lists, iterables, NumPy arrays, pandas Series."""
import math
import sys
import threading

import numpy
import pandas
import pytest

import ternavel

VALUES = ["45 67 89 01", "01 45 67 89 01", "+44 20 7946 0000", "20 12 34 56", "bureau", "16 45 67 89 01", ""]


@pytest.mark.parametrize("form", ["national", "e164", "international", "tel", "display"])
@pytest.mark.parametrize("origin", ["province", "ile-de-france"])
def test_many_values_convert_as_each_alone(origin, form):
    one_by_one = [ternavel.convert(value, origin=origin, form=form, errors="keep") for value in VALUES]
    assert ternavel.convert_many(iter(VALUES), origin=origin, form=form) == one_by_one
    assert ternavel.convert_series(VALUES, origin=origin, form=form).tolist() == one_by_one


def test_missing_values_are_kept():
    values = ["45 67 89 01", None, math.nan, pandas.NA]
    converted = ternavel.convert_many(values)
    assert converted[0] == "05 45 67 89 01"
    assert converted[1] is None and math.isnan(converted[2]) and converted[3] is pandas.NA


def test_the_first_value_that_is_no_number_raises_when_asked():
    with pytest.raises(ternavel.NumberError, match="20 12 34 56") as raised:
        ternavel.convert_many(VALUES[:2] + VALUES[3:], origin="ile-de-france", errors="raise")
    assert raised.value.kind == "unrecognised"
    with pytest.raises(TypeError, match="pas int"):
        ternavel.convert_many(["45 67 89 01", 12])


def test_a_series_keeps_its_index_and_name():
    series = pandas.Series(VALUES[:3], index=[10, 20, 30], name="tel", dtype="string")
    converted = ternavel.convert_series(series, form="e164")
    assert isinstance(converted, pandas.Series)
    assert converted.index.tolist() == [10, 20, 30] and converted.name == "tel"
    assert converted.tolist() == ["+33545678901", "+33145678901", "+44 20 7946 0000"]
    assert series.tolist() == VALUES[:3]


def test_an_array_gives_an_array_of_one_dimension():
    converted = ternavel.convert_series(numpy.array(VALUES[:2]))
    assert isinstance(converted, numpy.ndarray) and converted.dtype == object
    assert converted.tolist() == ["05 45 67 89 01", "01 45 67 89 01"]
    with pytest.raises(ValueError, match="une dimension"):
        ternavel.convert_series(numpy.array([VALUES[:2], VALUES[:2]]))


def test_a_long_column_crosses_the_batches():
    values = ["45 67 89 01", "20 12 34 56"] * 40000
    converted = ternavel.convert_series(pandas.Series(values), origin="ile-de-france")
    assert converted.tolist() == ["01 45 67 89 01", "20 12 34 56"] * 40000


def test_conversions_let_other_threads_run():
    # With a switch interval this long, another thread gets the interpreter
    # only where a conversion lets it go.
    values = ["45 67 89 01"] * 100000
    go = threading.Event()
    ran = []
    worker = threading.Thread(target=lambda: (go.wait(), ran.append(True)))
    worker.start()
    interval = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    try:
        go.set()
        for _ in range(50):
            ternavel.convert_many(values)
            if ran:
                break
        let_go = bool(ran)
    finally:
        sys.setswitchinterval(interval)
        worker.join()
    assert let_go
