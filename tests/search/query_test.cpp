// What the desktop's search gets for a typed text: the results in order,
// each as the search shows it, and the ids that name them again later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "namedrow.h"
#include "search/query.h"

namespace {

using search::ReadQuery;
using search::ResultForId;
using search::TSearchResult;

// Written out rather than fetched from the search code, so a changed wording there fails these
// rows. A result bears it as its name where its number has no new prefix, and its international
// form is then empty.
const std::string kMessage = "Le numéro n'est pas reconnu !";

// The four texts of a result that the rows spell out. The origin is not a field of its own here,
// but it shows in the part of the id before the colon.
struct Shown {
    std::string id;
    std::string name;
    std::string description;
    std::string international;
};

// One typed text and the complete list of results it must give. An empty list means that the query
// must find nothing.
struct QueryRow {
    const char* name;
    std::string typed;
    std::vector<Shown> results;
};

// Keeps the results' order and count, so that comparing the two vectors also checks which area
// comes first and that no result is missing or extra.
std::vector<Shown> ShownOf(const std::vector<TSearchResult>& results) {
    std::vector<Shown> shown;
    for (const TSearchResult& result : results)
        shown.push_back({result.id, result.name, result.description, result.number.international});
    return shown;
}

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
// Without it a failing row would be printed as raw bytes instead of readable text.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "{" << shown.id << " | " << shown.name << " | " << shown.description << " | " << shown.international
         << "}";
}
// EXPECT_EQ on the two vectors compares their elements with this. A field added to Shown has to be
// added here, in ShownOf and in PrintTo too, or a difference in it would pass unnoticed or
// unprinted.
bool operator==(const Shown& a, const Shown& b) {
    return a.id == b.id && a.name == b.name && a.description == b.description && a.international == b.international;
}

// Both tests below run for each row of the two lists, OldNumbers and NoResult.
class QueryTest : public testing::TestWithParam<QueryRow> {};

TEST_P(QueryTest, GivesTheseResultsInOrder) { EXPECT_EQ(ShownOf(ReadQuery(GetParam().typed)), GetParam().results); }

// An id has to be enough by itself to rebuild its result, since ResultForId gets nothing else. For
// a row without results the loop does not run and the test passes.
TEST_P(QueryTest, EachIdNamesItsResultAgain) {
    for (const TSearchResult& result : ReadQuery(GetParam().typed)) {
        const auto named = ResultForId(result.id);
        // An assertion rather than an expectation, because the next line dereferences the
        // optional.
        ASSERT_TRUE(named.has_value()) << result.id;
        // Compares the whole results, not only the four texts in Shown.
        EXPECT_EQ(*named, result);
    }
}

// 96 blanks, the 11 characters of the number and 93 blanks make 200. The row that adds one more
// blank, 201 in all, must give nothing, so the two rows together fix the bound from both sides.
const std::string kPadded = std::string(96, ' ') + "45 67 89 01" + std::string(93, ' ');  // 200 characters
// 200 characters, 300 bytes: 100 no-break spaces among them.
std::string NoBreakPadded() {
    std::string padded;
    // Each no-break space is one character but two bytes in UTF-8, which is what sets the two ways
    // of counting apart.
    for (int i = 0; i < 100; ++i) padded += "\u00A0";
    // 100 + 11 + 89 gives 200 characters, while the bytes are 200 + 11 + 89 = 300. A bound counted
    // in bytes would wrongly turn this text away.
    return padded + "45 67 89 01" + std::string(89, ' ');
}

// An id begins with 0 for Ile-de-France, 1 for Province, or "-" for a single result whose
// description names no area. The single one comes when both areas give the same number, as 36 12
// 34 56 does, or when a typed prefix settles the area, as 16 1 does. The id and description keep
// the typed separators, with runs of blanks made one space, while the name is always set in pairs:
// 45.67-89/01 keeps its dots and dashes in the id but is named 01 45 67 89 01. An area without a
// new prefix still gives its result, with the message.
INSTANTIATE_TEST_SUITE_P(
    OldNumbers, QueryTest,
    testing::Values(
        QueryRow{"eight_digits_ile_de_france_first",
                 "45 67 89 01",
                 {{"0:45 67 89 01", "01 45 67 89 01", "Ile-de-France, ancien numéro 45 67 89 01", "+33 1 45 67 89 01"},
                  {"1:45 67 89 01", "05 45 67 89 01", "Province, ancien numéro 45 67 89 01", "+33 5 45 67 89 01"}}},
        QueryRow{"eight_digits_unseparated",
                 "45678901",
                 {{"0:45678901", "01 45 67 89 01", "Ile-de-France, ancien numéro 45678901", "+33 1 45 67 89 01"},
                  {"1:45678901", "05 45 67 89 01", "Province, ancien numéro 45678901", "+33 5 45 67 89 01"}}},
        QueryRow{"separators_kept_blanks_made_one_space",
                 " \t45.67-89/01  ",
                 {{"0:45.67-89/01", "01 45 67 89 01", "Ile-de-France, ancien numéro 45.67-89/01", "+33 1 45 67 89 01"},
                  {"1:45.67-89/01", "05 45 67 89 01", "Province, ancien numéro 45.67-89/01", "+33 5 45 67 89 01"}}},
        QueryRow{"no_break_spaces_between_pairs",
                 "45\u00A067\u202F89  01",
                 {{"0:45 67 89 01", "01 45 67 89 01", "Ile-de-France, ancien numéro 45 67 89 01", "+33 1 45 67 89 01"},
                  {"1:45 67 89 01", "05 45 67 89 01", "Province, ancien numéro 45 67 89 01", "+33 5 45 67 89 01"}}},
        QueryRow{"zone_without_prefix_in_one_area",
                 "20 12 34 56",
                 {{"0:20 12 34 56", kMessage, "Ile-de-France, ancien numéro 20 12 34 56", ""},
                  {"1:20 12 34 56", "03 20 12 34 56", "Province, ancien numéro 20 12 34 56", "+33 3 20 12 34 56"}}},
        QueryRow{"area_exception_of_province",
                 "58 11 23 45",
                 {{"0:58 11 23 45", kMessage, "Ile-de-France, ancien numéro 58 11 23 45", ""},
                  {"1:58 11 23 45", "06 58 11 23 45", "Province, ancien numéro 58 11 23 45", "+33 6 58 11 23 45"}}},
        QueryRow{"same_number_in_both_areas_once",
                 "36 12 34 56",
                 {{"-:36 12 34 56", "08 36 12 34 56", "Ancien numéro 36 12 34 56", "+33 8 36 12 34 56"}}},
        QueryRow{"prefix_16_1",
                 "16 1 45 67 89 01",
                 {{"-:16 1 45 67 89 01", "01 45 67 89 01", "Ancien numéro 16 1 45 67 89 01", "+33 1 45 67 89 01"}}},
        QueryRow{"prefix_1_in_brackets",
                 "(1) 45 67 89 01",
                 {{"-:(1) 45 67 89 01", "01 45 67 89 01", "Ancien numéro (1) 45 67 89 01", "+33 1 45 67 89 01"}}},
        QueryRow{"prefix_16",
                 "16 45 67 89 01",
                 {{"-:16 45 67 89 01", "05 45 67 89 01", "Ancien numéro 16 45 67 89 01", "+33 5 45 67 89 01"}}},
        QueryRow{"prefix_16_without_new_prefix",
                 "16 30 12 34 56",
                 {{"-:16 30 12 34 56", kMessage, "Ancien numéro 16 30 12 34 56", ""}}},
        QueryRow{"international_access_19_33_1",
                 "19 33 1 45 67 89 01",
                 {{"-:19 33 1 45 67 89 01", "01 45 67 89 01", "Ancien numéro 19 33 1 45 67 89 01",
                   "+33 1 45 67 89 01"}}},
        QueryRow{"international_access_overseas",
                 "19 590 12 34 56",
                 {{"-:19 590 12 34 56", "05 90 12 34 56", "Ancien numéro 19 590 12 34 56", "+590 590 12 34 56"}}},
        QueryRow{"country_code_before_eight_digits",
                 "+33 45 67 89 01",
                 {{"0:+33 45 67 89 01", "01 45 67 89 01", "Ile-de-France, ancien numéro +33 45 67 89 01",
                   "+33 1 45 67 89 01"},
                  {"1:+33 45 67 89 01", "05 45 67 89 01", "Province, ancien numéro +33 45 67 89 01",
                   "+33 5 45 67 89 01"}}},
        QueryRow{"country_code_after_00",
                 "00 33 45 67 89 01",
                 {{"0:00 33 45 67 89 01", "01 45 67 89 01", "Ile-de-France, ancien numéro 00 33 45 67 89 01",
                   "+33 1 45 67 89 01"},
                  {"1:00 33 45 67 89 01", "05 45 67 89 01", "Province, ancien numéro 00 33 45 67 89 01",
                   "+33 5 45 67 89 01"}}},
        QueryRow{"longest_query_still_read",
                 kPadded,
                 {{"0:45 67 89 01", "01 45 67 89 01", "Ile-de-France, ancien numéro 45 67 89 01", "+33 1 45 67 89 01"},
                  {"1:45 67 89 01", "05 45 67 89 01", "Province, ancien numéro 45 67 89 01", "+33 5 45 67 89 01"}}},
        QueryRow{"longest_query_counted_in_characters",
                 NoBreakPadded(),
                 {{"0:45 67 89 01", "01 45 67 89 01", "Ile-de-France, ancien numéro 45 67 89 01", "+33 1 45 67 89 01"},
                  {"1:45 67 89 01", "05 45 67 89 01", "Province, ancien numéro 45 67 89 01", "+33 5 45 67 89 01"}}}),
    RowName());

// Nothing that is not a number of the old plan clutters the search.
INSTANTIATE_TEST_SUITE_P(
    NoResult, QueryTest,
    testing::Values(QueryRow{"empty", "", {}}, QueryRow{"blanks_only", " \t ", {}},
                    QueryRow{"over_the_longest_query", kPadded + " ", {}},
                    QueryRow{"over_the_longest_query_in_characters", NoBreakPadded() + "\u00A0", {}},
                    QueryRow{"new_plan_number", "01 45 67 89 01", {}},
                    QueryRow{"new_plan_international", "+33 1 45 67 89 01", {}},
                    QueryRow{"new_plan_international_with_zero", "+33 (0)1 45 67 89 01", {}},
                    QueryRow{"new_plan_overseas", "+590 590 12 34 56", {}},
                    QueryRow{"calculation", "2+2", {}},
                    QueryRow{"plus_after_a_digit", "19 33+45 67 89 01", {}},
                    QueryRow{"two_plus_signs", "++33 45 67 89 01", {}},
                    QueryRow{"unit_conversion", "10 km in mi", {}},
                    QueryRow{"word_before_the_number", "tel 45 67 89 01", {}},
                    QueryRow{"accented_letter", "é45 67 89 01", {}},
                    QueryRow{"malformed_utf8", "\xFF" "45 67 89 01", {}},
                    QueryRow{"dash_of_typography", "45\u201367\u201389\u201301", {}},
                    QueryRow{"eight_digits_without_zone", "52 12 34 56", {}},
                    QueryRow{"seven_digits", "45 67 89 0", {}},
                    QueryRow{"nine_digits_not_after_1", "2 45 67 89 01", {}},
                    QueryRow{"nine_digits_beginning_with_99", "99 45 67 89 0", {}},
                    QueryRow{"short_number", "11", {}},
                    QueryRow{"short_number_unrecognised_marker", "99", {}},
                    QueryRow{"ten_digits_beginning_with_99", "99 12 34 56 78", {}},
                    QueryRow{"foreign_international_access", "19 44 20 79 46 00 00", {}},
                    QueryRow{"more_digits_than_the_engine_reads", "19 33 1 45 67 89 01 23 45 67 89", {}}),
    RowName());

// Some of these ids are malformed: no text after the colon, an unknown origin 2, a semicolon, two
// spaces in a row. Others look right but carry the wrong origin: 45 67 89 01 differs between the
// areas, so "-" never names it, and 36 12 34 56 is the same in both, so only "-" does. The last
// two hold texts that give no result when typed.
TEST(ResultForIdTest, IdsThatNoQueryGivesNameNothing) {
    for (const char* id : {"", "0", "0:", "2:45 67 89 01", "0;45 67 89 01", "0:45  67 89 01", "-:45 67 89 01",
                           "0:36 12 34 56", "0:16 1 45 67 89 01", "0:01 45 67 89 01", "0:tel 45 67 89 01"})
        EXPECT_FALSE(ResultForId(id).has_value()) << id;
}

}  // namespace
