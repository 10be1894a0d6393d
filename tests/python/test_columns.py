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


def own_texts(texts, count):
    """Texts of their own, not shared with the interpreter's constants, whose references are theirs to count."""
    return [text.encode().decode() for text in texts] * (count // len(texts))


COLUMNS = [
    pytest.param(lambda values, **keywords: ternavel.convert_many(values, **keywords), id="list"),
    pytest.param(lambda values, **keywords: ternavel.convert_many(tuple(values), **keywords), id="tuple"),
    pytest.param(lambda values, **keywords: ternavel.convert_many(iter(values), **keywords), id="iterator"),
    pytest.param(lambda values, **keywords: ternavel.convert_series(numpy.array(values, dtype=object), **keywords),
                 id="array"),
    pytest.param(lambda values, **keywords: ternavel.convert_series(pandas.Series(values), **keywords), id="series"),
]


@pytest.mark.parametrize("convert", COLUMNS)
@pytest.mark.parametrize(
    "texts, fault, raised",
    [
        pytest.param(VALUES[:-1], None, None, id="converted-and-kept"),
        pytest.param(VALUES[:2], lambda: 4.5, TypeError, id="not-a-text"),
        pytest.param(VALUES[:2], lambda: "bureau".encode().decode(), ternavel.NumberError, id="number-error"),
        pytest.param(VALUES[:2], lambda: chr(0xD800), UnicodeEncodeError, id="no-utf-8"),
    ],
)
def test_each_value_is_let_go_as_it_was_taken(convert, texts, fault, raised):
    values = own_texts(texts, 3000)
    if fault:
        fault = fault()
        values = values[:2500] + [fault] + values[2500:]  # in a later batch than the first
    before = [sys.getrefcount(value) for value in values]
    if raised is None:
        converted = convert(values)
        new = [text for text, value in zip(converted, values) if text is not value]
        assert new
        for text in new:
            assert sys.getrefcount(text) == 4  # the column's, new's, text's and the call's
        del converted, new, text
    else:
        with pytest.raises(raised):
            convert(values, errors="raise")
    assert [sys.getrefcount(value) for value in values] == before


def test_a_list_another_thread_resizes_meanwhile_raises():
    # The other thread runs only while a conversion lets the lock go; a call
    # it does not meet converts the whole list.
    interval = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    try:
        for _ in range(50):
            values = ["45 67 89 01"] * 100000
            go = threading.Event()
            worker = threading.Thread(target=lambda: (go.wait(), values.clear()))
            worker.start()
            try:
                go.set()
                converted = ternavel.convert_many(values)
            except RuntimeError as error:
                assert "a changé de taille" in str(error)
                break
            finally:
                worker.join()
            assert converted == ["05 45 67 89 01"] * 100000
        else:
            pytest.fail("the other thread never ran during a conversion")
    finally:
        sys.setswitchinterval(interval)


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
