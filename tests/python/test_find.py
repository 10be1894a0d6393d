"""The old numbers of running text, with their places in the str."""
import pytest

import ternavel


def test_old_numbers_are_found_in_place_with_their_prefix():
    text = "Tél. : (1) 45.67.89.01 — ou 16 45 67 89 02, pas le 12 05 1996 10 ni www.exemple.invalid/45 67 89 03."
    found = list(ternavel.find(text, origin="ile-de-france"))
    assert [f.number for f in found] == ["(1) 45.67.89.01", "16 45 67 89 02"]
    assert [text[f.start:f.end] for f in found] == [f.number for f in found]
    assert [f.new for f in found] == ["01 45 67 89 01", "05 45 67 89 02"]
    assert {f.kind for f in found} == {"converted"}


@pytest.mark.parametrize(
    "text, origin, new, kind",
    [
        pytest.param("au 20 12 34 56.", "ile-de-france", None, "unrecognised", id="zone-without-prefix"),
        pytest.param("au 20 12 34 56.", "province", "03 20 12 34 56", "converted", id="same-in-province"),
        pytest.param("au +33 45 67 89 01.", "province", "05 45 67 89 01", "converted", id="from-abroad"),
    ],
)
def test_each_number_tells_what_it_is(text, origin, new, kind):
    (found,) = ternavel.find(text, origin=origin)
    assert (found.new, found.kind) == (new, kind)


def test_the_form_and_the_keywords_are_those_of_convert():
    (found,) = ternavel.find("Appelez le 45 67 89 01", form="tel")
    assert found.new == "tel:+33-5-45-67-89-01"
    with pytest.raises(ValueError, match="forme inconnue"):
        ternavel.find("45 67 89 01", form="téléphone")


def test_text_without_numbers_yields_nothing():
    assert list(ternavel.find("")) == []
    assert list(ternavel.find("Rendez-vous le 18 octobre 1996 à 23 h.")) == []
