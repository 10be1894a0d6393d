"""French telephone numbers of the old plan, converted to the numbers dialled since.

On 18 October 1996 France moved from numbers of eight digits to numbers of
ten. This package converts the old numbers found in data: one value, a
column of them, or the numbers of running text.

    >>> import ternavel
    >>> ternavel.convert("16 1 45 67 89 01")
    '01 45 67 89 01'
    >>> ternavel.convert("45 67 89 01", origin="ile-de-france", form="international")
    '+33 1 45 67 89 01'
    >>> ternavel.convert_many(["45 67 89 01", "+44 20 7946 0000"], form="e164")
    ['+33545678901', '+44 20 7946 0000']
    >>> [found.new for found in ternavel.find("Appelez le (1) 45.67.89.01.")]
    ['01 45 67 89 01']

The keywords are those of ternavel-convert's options: origin "province" (the
default) or "ile-de-france", for a plain 8-digit number; form "national" (the
default), "e164", "international", "tel" or "display" (the window's text).

A value that is no French number raises NumberError from convert(), in
French; convert_many() and convert_series() leave it as it is, as
ternavel-convert does. Both convert a whole column without holding the
interpreter's lock, which makes them fit for Dask's workers.
"""
from typing import Any, Iterable, Iterator, List, NamedTuple, Optional

from . import _ternavel
from ._ternavel import NumberError, __version__

__all__ = ["Found", "NumberError", "convert", "convert_many", "convert_series", "find"]


def convert(text: str, *, origin: str = "province", form: str = "national", errors: str = "raise") -> str:
    """The number to dial since 18 October 1996 for a number of the old plan, in the form.

    A French number already of today's plan is written in the form too. With
    errors="raise", any other value raises NumberError (its kind says why:
    "unrecognised", "foreign", "no-new-form", "too-long", "not-a-number",
    "no-number", "uncertain"); with errors="keep", it comes back as it is.

    The value is a stored one, made of digits and the separators " .-()/+"
    and no longer than 23 characters; the "display" form reads it as the
    window's box does instead, skipping what is not a digit, and gives the
    window's text.

    origin: where a plain 8-digit number lies, "province" or "ile-de-france".
    form: "display", "national" (01 45 67 89 01), "e164" (+33145678901),
    "international" (+33 1 45 67 89 01) or "tel" (tel:+33-1-45-67-89-01).
    """
    return _ternavel.convert(text, origin=origin, form=form, errors=errors)


def convert_many(values: Iterable[Optional[str]], *, origin: str = "province", form: str = "national",
                 errors: str = "keep") -> List[Any]:
    """A list of the values converted as convert() converts each, in one call.

    By default (errors="keep") a value that is no French number stays as it
    is, as ternavel-convert leaves it; None, NaN and pandas.NA stay too. The
    conversions run without the interpreter's lock, so other threads go on; a
    list that one of them resizes meanwhile raises RuntimeError.
    """
    return _ternavel.convert_many(values, origin=origin, form=form, errors=errors)


def convert_series(series: Any, *, origin: str = "province", form: str = "national", errors: str = "keep") -> Any:
    """A column converted as convert_many() converts it.

    A pandas Series gives a Series of the same index and name; anything else
    that NumPy reads as one dimension gives a NumPy array of objects.
    """
    return _ternavel.convert_series(series, origin=origin, form=form, errors=errors)


class Found(NamedTuple):
    """An old number of running text: text[start:end] is number."""

    start: int
    end: int
    number: str
    new: Optional[str]  # the number in the form, or None where it is no French number
    kind: str  # "converted", "unrecognised", "foreign"...


def find(text: str, *, origin: str = "province", form: str = "national") -> Iterator[Found]:
    """Yields the old numbers of the running text, with their places and new texts.

    An old number is four pairs joined by one separator (space, '.' or '-'),
    alone or after a dialling prefix of the time, which is part of it:
    16 45 67 89 01, (1) 45 67 89 01, 16 (1) 45 67 89 01, 19 33 45 67 89 01.
    It is taken only as a word of its own: not glued to letters or digits,
    not inside a URL or an e-mail address, nor right after "tel:". Dates,
    postal codes, prices and longer runs of digits are left.
    """
    return (Found(*found) for found in _ternavel._NumberFinder(text, origin, form))
