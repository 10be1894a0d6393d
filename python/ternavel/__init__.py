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
from typing import Iterator, NamedTuple, Optional

from ._ternavel import NumberError, _NumberFinder, __version__, convert, convert_many, convert_series

__all__ = ["Found", "NumberError", "convert", "convert_many", "convert_series", "find"]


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
    return (Found(*found) for found in _NumberFinder(text, origin, form))
