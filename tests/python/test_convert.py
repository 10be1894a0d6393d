"""One value converted from Python: the kinds, the forms, the errors in French."""
import pytest

import ternavel

MESSAGE = "Le numéro n'est pas reconnu !"


@pytest.mark.parametrize(
    "text, origin, form, expected",
    [
        pytest.param("16 1 45 67 89 01", "province", "national", "01 45 67 89 01", id="old-prefix-of-paris"),
        pytest.param("45 67 89 01", "ile-de-france", "international", "+33 1 45 67 89 01", id="plain-old-number"),
        pytest.param("45.67.89.01", "province", "e164", "+33545678901", id="province"),
        pytest.param("19 33 45 67 89 01", "ile-de-france", "tel", "tel:+33-1-45-67-89-01", id="old-access-to-france"),
        pytest.param("01 45 67 89 01", "province", "national", "01 45 67 89 01", id="already-current"),
        pytest.param("0590123456", "province", "international", "+590 590 12 34 56", id="overseas"),
        pytest.param("tél. 45 67 89 01", "province", "display", "05 45 67 89 01", id="display-reads-as-typed"),
        pytest.param("20 12 34 56", "ile-de-france", "display", MESSAGE, id="display-message"),
    ],
)
def test_a_french_number_is_written_in_the_form(text, origin, form, expected):
    errors = "keep" if expected == MESSAGE else "raise"
    assert ternavel.convert(text, origin=origin, form=form, errors=errors) == expected


@pytest.mark.parametrize(
    "text, origin, kind, why",
    [
        pytest.param("20 12 34 56", "ile-de-france", "unrecognised", MESSAGE, id="zone-without-prefix"),
        pytest.param("+44 20 7946 0000", "province", "foreign", "étranger", id="foreign"),
        pytest.param("11", "province", "no-new-form", "ni de l'ancien plan", id="short-number"),
        pytest.param("45 67 89 01 / 45 67 89 02", "province", "too-long", "23 caractères", id="two-numbers"),
        pytest.param("45 67 89 01 bureau", "province", "not-a-number", "séparateurs", id="words-beside"),
        pytest.param("(néant)", "province", "no-number", "aucun chiffre", id="no-digit"),
        pytest.param("(1) 91 59 72 43", "ile-de-france", "uncertain", "ancien 19", id="read-after-the-old-access"),
    ],
)
def test_any_other_value_raises_or_is_kept(text, origin, kind, why):
    with pytest.raises(ternavel.NumberError) as raised:
        ternavel.convert(text, origin=origin)
    assert raised.value.kind == kind
    assert raised.value.value == text
    assert why in str(raised.value) and repr(text) in str(raised.value)
    assert isinstance(raised.value, ValueError)
    assert ternavel.convert(text, origin=origin, errors="keep") is text


@pytest.mark.parametrize(
    "keywords, message",
    [
        pytest.param({"origin": "paris"}, "origine inconnue « paris » (ile-de-france ou province attendu)", id="origin"),
        pytest.param({"form": "E164"}, "forme inconnue « E164 »", id="form"),
        pytest.param({"errors": "ignore"}, "errors inconnu « ignore » (raise ou keep attendu)", id="errors"),
    ],
)
def test_a_wrong_keyword_is_told_in_french(keywords, message):
    with pytest.raises(ValueError) as raised:
        ternavel.convert("45 67 89 01", **keywords)
    assert str(raised.value).startswith(message)


def test_only_text_is_converted():
    with pytest.raises(TypeError, match="un texte est attendu, pas int"):
        ternavel.convert(45678901)
    with pytest.raises(TypeError):
        ternavel.convert("45 67 89 01", "province")  # the keywords are keywords only


def test_the_functions_travel_by_name_to_other_processes():
    import pickle

    for function in (ternavel.convert, ternavel.convert_many, ternavel.convert_series, ternavel.find):
        assert pickle.loads(pickle.dumps(function)) is function


def test_the_module_documents_itself_with_examples_that_hold():
    import doctest

    assert doctest.testmod(ternavel, raise_on_error=False).failed == 0
    for name in ternavel.__all__:
        assert getattr(ternavel, name).__doc__, name
