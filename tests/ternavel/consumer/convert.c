/* A program of a library user, in C: one number converted, one found. */
#include <stdio.h>
#include <string.h>
#include <ternavel/ternavel.h>

int main(void) {
    const char *old = "16 1 45 67 89 01";
    const char *text = "Appelez le 45 67 89 01.";
    ternavel_result result;
    ternavel_finder finder;
    ternavel_span span;
    if (ternavel_convert(old, strlen(old), TERNAVEL_PROVINCE, TERNAVEL_FORM_NATIONAL, &result) != TERNAVEL_OK)
        return 1;
    if (ternavel_finder_init(&finder, text, strlen(text), 0) != TERNAVEL_OK || !ternavel_find_next(&finder, 0, &span))
        return 1;
    printf("%s %d %zu-%zu\n", result.text, result.kind, span.begin, span.end);
    return 0;
}
