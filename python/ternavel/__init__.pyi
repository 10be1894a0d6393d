from typing import Any, Iterable, Iterator, List, Literal, NamedTuple, Optional

Origin = Literal["province", "ile-de-france"]
Form = Literal["display", "national", "e164", "international", "tel"]
Errors = Literal["raise", "keep"]
Kind = Literal["converted", "current", "foreign", "unrecognised", "no-new-form", "too-long", "not-a-number", "no-number", "uncertain"]

__version__: str

class NumberError(ValueError):
    kind: Kind
    value: str

class Found(NamedTuple):
    start: int
    end: int
    number: str
    new: Optional[str]
    kind: Kind

def convert(text: str, *, origin: Origin = ..., form: Form = ..., errors: Errors = ...) -> str: ...
def convert_many(
    values: Iterable[Optional[str]], *, origin: Origin = ..., form: Form = ..., errors: Errors = ...
) -> List[Any]: ...
# A pandas Series gives a Series, anything else a NumPy array of objects.
def convert_series(series: Any, *, origin: Origin = ..., form: Form = ..., errors: Errors = ...) -> Any: ...
def find(text: str, *, origin: Origin = ..., form: Form = ...) -> Iterator[Found]: ...
