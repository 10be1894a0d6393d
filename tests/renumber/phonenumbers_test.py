"""The engine's country codes, groups and overseas 0976 blocks held against
libphonenumber's metadata, as Debian's python3-phonenumbers ships it.

Run as: python3 phonenumbers_test.py FORMPROBE
"""
import re
import subprocess
import sys
import unittest

import phonenumbers
from phonenumbers import PhoneNumberFormat, PhoneNumberType

PROBE = ""

# The codes whose numbers the engine groups as their convention does.
GROUPED_CODES = {1, 33, 262, 508, 590, 594, 596, 681, 687, 689}
# The codes under which the national plan puts its 0976 blocks.
OVERSEAS_CODES = {262, 590, 594, 596}


def forms(form, texts):
    """The probe's answer for each text, in the form."""
    run = subprocess.run([PROBE, form], input="".join(t + "\n" for t in texts),
                         capture_output=True, text=True, check=True)
    return run.stdout.split("\n")[:len(texts)]


def examples(types):
    """Every example number the metadata gives, geographic or not."""
    for region in sorted(phonenumbers.SUPPORTED_REGIONS):
        for kind in types:
            number = phonenumbers.example_number_for_type(region, kind)
            if number is not None:
                yield region, number
    for code in sorted(phonenumbers.COUNTRY_CODES_FOR_NON_GEO_REGIONS):
        number = phonenumbers.example_number_for_non_geo_entity(code)
        if number is not None:
            yield str(code), number


def written_abroad(number):
    return "+%d %s" % (number.country_code, phonenumbers.national_significant_number(number))


class CountryCodes(unittest.TestCase):
    def test_every_example_number_has_its_e164_form(self):
        numbers = list(examples(list(PhoneNumberType.values())))
        self.assertGreater(len(numbers), 500)
        texts = [written_abroad(number) for _, number in numbers]
        for (region, number), text, ours in zip(numbers, texts, forms("e164", texts)):
            with self.subTest(region=region, number=text):
                self.assertEqual(ours, phonenumbers.format_number(number, PhoneNumberFormat.E164))


class Groups(unittest.TestCase):
    def test_fixed_and_mobile_numbers_of_grouped_codes_have_their_groups(self):
        numbers = [(region, number) for region, number in
                   examples([PhoneNumberType.FIXED_LINE, PhoneNumberType.MOBILE])
                   if number.country_code in GROUPED_CODES]
        self.assertGreater(len(numbers), 20)
        texts = [written_abroad(number) for _, number in numbers]
        for (region, number), text, ours in zip(numbers, texts, forms("international", texts)):
            with self.subTest(region=region, number=text):
                theirs = phonenumbers.format_number(number, PhoneNumberFormat.INTERNATIONAL)
                self.assertEqual(ours.split(" "), re.split(r"[ .\-]", theirs))


class OverseasBlocks(unittest.TestCase):
    """Where two codes claim a 0976 block, the narrower grant is the block's."""

    def claimants(self, significant):
        claims = set()
        for code in OVERSEAS_CODES:
            number = phonenumbers.parse("+%d%s" % (code, significant))
            if any(phonenumbers.is_valid_number_for_region(number, region)
                   for region in phonenumbers.region_codes_for_country_code(code)):
                claims.add(code)
        return claims

    def test_each_block_of_0976_dials_under_the_code_the_metadata_gives_it(self):
        samples = ["976%02d%s" % (block, tail) for block in range(100) for tail in ("0000", "5555", "9999")]
        claims = {sample: self.claimants(sample) for sample in samples}
        breadth = {code: sum(code in claimed for claimed in claims.values()) for code in OVERSEAS_CODES}
        self.assertTrue(all(breadth.values()), breadth)
        for sample, ours in zip(samples, forms("e164", ["0" + sample for sample in samples])):
            expected = min(claims[sample], key=lambda code: breadth[code], default=33)
            with self.subTest(national="0" + sample, claimed=sorted(claims[sample])):
                self.assertEqual(ours, "+%d%s" % (expected, sample))


if __name__ == "__main__":
    PROBE = sys.argv.pop(1)
    unittest.main()
