/*
 * Ternavel: French telephone numbers of the plan in force before
 * 18 October 1996, converted to the numbers dialled since.
 *
 * A C interface, for C and C++ alike. Every function is pure and thread-safe
 * (no global state), allocates nothing and raises nothing: results land in
 * buffers of fixed size that the caller owns. Texts are UTF-8 (a malformed
 * byte counts as one character); a text and its length need no NUL.
 * Link with pkg-config's ternavel, or CMake's Ternavel::ternavel.
 */
#ifndef TERNAVEL_TERNAVEL_H
#define TERNAVEL_TERNAVEL_H

#include <stddef.h>
#include <stdint.h>

#if defined(TERNAVEL_BUILDING_LIBRARY)
#define TERNAVEL_API __attribute__((visibility("default")))
#else
#define TERNAVEL_API
#endif

#ifdef __cplusplus
#define TERNAVEL_NOEXCEPT noexcept
extern "C" {
#else
#define TERNAVEL_NOEXCEPT
#endif

/* The version of the interface this header declares. */
#define TERNAVEL_VERSION_MAJOR 1
#define TERNAVEL_VERSION_MINOR 5

/* Where a plain 8-digit number of the old plan lies. */
typedef enum ternavel_origin {
    TERNAVEL_ILE_DE_FRANCE = 0,
    TERNAVEL_PROVINCE = 1
} ternavel_origin;

/* The form a number is written in. */
typedef enum ternavel_form {
    TERNAVEL_FORM_DISPLAY = 0,       /* the window's text: 01 45 67 89 01, or its message */
    TERNAVEL_FORM_NATIONAL = 1,      /* 01 45 67 89 01; abroad, 00 49 301234567 */
    TERNAVEL_FORM_E164 = 2,          /* +33145678901 */
    TERNAVEL_FORM_INTERNATIONAL = 3, /* +33 1 45 67 89 01, +590 590 12 34 56 */
    TERNAVEL_FORM_TEL = 4            /* tel:+33-1-45-67-89-01 */
} ternavel_form;

/* What a number is. */
typedef enum ternavel_kind {
    TERNAVEL_NO_NUMBER = 0,     /* holds no digit */
    TERNAVEL_CONVERTED = 1,     /* of the old plan, renumbered */
    TERNAVEL_CURRENT = 2,       /* already of today's plan */
    TERNAVEL_FOREIGN = 3,       /* a number abroad, under its own country code */
    TERNAVEL_UNRECOGNISED = 4,  /* of the old plan, but its zone has no new prefix */
    TERNAVEL_NO_NEW_FORM = 5,   /* digits of neither plan: too few, too many, a short number */
    TERNAVEL_TOO_LONG = 6,      /* a value longer than the 23 characters of a number */
    TERNAVEL_NOT_A_NUMBER = 7,  /* a value holding more than digits and separators */
    TERNAVEL_UNCERTAIN = 8      /* read after the old international access 19, as an old number
                                 * written amiss reads: (1) 91 59 72 43 dials 19 1 59 72 43 */
} ternavel_kind;

/* What a function returns. */
typedef enum ternavel_status {
    TERNAVEL_OK = 0,
    TERNAVEL_BAD_ORIGIN = 1,   /* an origin other than the two above */
    TERNAVEL_BAD_FORM = 2,     /* a form other than the five above */
    TERNAVEL_BAD_ARGUMENT = 3  /* a null pointer where one is needed */
} ternavel_status;

/* The characters a number holds at most: a typed text's first are read. */
#define TERNAVEL_NUMBER_CHARACTERS 23

/* Room for the longest text a conversion writes, its NUL included. */
#define TERNAVEL_TEXT_CAPACITY 56

typedef struct ternavel_result {
    uint8_t kind;     /* a ternavel_kind */
    uint8_t changed;  /* 1 when text differs from the number as it was given */
    uint8_t length;   /* of text, in bytes, its NUL not counted */
    uint8_t reserved;
    uint32_t taken;   /* bytes of the input read */
    /* UTF-8, NUL-terminated: the number in the form wherever its digits
     * read as a number of today (French, converted or current; foreign; or
     * foreign though uncertain); with the display form, what the window
     * shows; empty otherwise. */
    char text[TERNAVEL_TEXT_CAPACITY];
} ternavel_result;

/*
 * A value as stored in a file or a column: it must be made of digits and the
 * separators " .-()/+", and hold no more than 23 characters, or it is left
 * (TERNAVEL_TOO_LONG, TERNAVEL_NOT_A_NUMBER). The whole value is taken.
 */
TERNAVEL_API ternavel_status ternavel_convert(const char *text, size_t length, ternavel_origin origin,
                                              ternavel_form form, ternavel_result *result) TERNAVEL_NOEXCEPT;

/*
 * A text as typed in the window's box: its first 23 characters are taken
 * (result->taken says how many bytes they are), and every character other
 * than a digit is skipped, as the window skips it.
 */
TERNAVEL_API ternavel_status ternavel_convert_typed(const char *text, size_t length, ternavel_origin origin,
                                                    ternavel_form form, ternavel_result *result) TERNAVEL_NOEXCEPT;

/* What the window shows for a number whose zone has no new prefix (UTF-8). */
TERNAVEL_API const char *ternavel_unrecognised_message(void) TERNAVEL_NOEXCEPT;

/* How many characters the UTF-8 text holds, a malformed byte counting as one. */
TERNAVEL_API size_t ternavel_character_count(const char *text, size_t length) TERNAVEL_NOEXCEPT;

/* The character at text[*at], *at moved past it: a malformed byte is U+FFFD,
 * one byte long, as every function here reads it; 0 at the end. */
TERNAVEL_API uint32_t ternavel_decode_utf8(const char *text, size_t length, size_t *at) TERNAVEL_NOEXCEPT;

/*
 * What a stored value too long to hold whole is made of, gathered piece by
 * piece: start it zeroed, add every piece, then ask its kind
 * (TERNAVEL_NO_NUMBER, TERNAVEL_TOO_LONG or TERNAVEL_NOT_A_NUMBER).
 */
typedef struct ternavel_shape {
    uint8_t digit;  /* a piece held a digit */
    uint8_t other;  /* a piece held a character that is neither digit nor separator */
    uint8_t reserved[6];
} ternavel_shape;

TERNAVEL_API void ternavel_shape_add(ternavel_shape *shape, const char *bytes, size_t length) TERNAVEL_NOEXCEPT;
TERNAVEL_API ternavel_kind ternavel_shape_kind(const ternavel_shape *shape) TERNAVEL_NOEXCEPT;

/*
 * Running text. Its bytes are read as UTF-8 where they are valid and as
 * Windows-1252 elsewhere. Places are byte offsets from the start.
 */
typedef struct ternavel_span {
    size_t begin;
    size_t end;
} ternavel_span;

/* The text is a cut of a longer one: what touches that edge is not taken. */
#define TERNAVEL_OPEN_START 1u
#define TERNAVEL_OPEN_END 2u

/*
 * The finder of old numbers in running text: four pairs joined by one
 * separator (space, '.' or '-'), alone or after a dialling prefix of the time,
 * which belongs to the number: 16 45 67 89 01, (1) 45 67 89 01,
 * 16 (1) 45 67 89 01, 19 33 45 67 89 01, +33 45 67 89 01. A number is taken
 * only as a word of its own: not glued to letters or digits, and never inside
 * a URL or an e-mail address, nor right after "tel:". Its state is the
 * caller's, opaque; the text must outlive it.
 */
typedef struct ternavel_finder {
    uint64_t state[12];
} ternavel_finder;

TERNAVEL_API ternavel_status ternavel_finder_init(ternavel_finder *finder, const char *text, size_t length,
                                                  unsigned edges) TERNAVEL_NOEXCEPT;

/* The first number that begins at or after from: 1 and its span, or 0 when
 * there is none. Cheapest when from never goes back. */
TERNAVEL_API int ternavel_find_next(ternavel_finder *finder, size_t from, ternavel_span *found) TERNAVEL_NOEXCEPT;

/* A link of a web page that dials: <a href="tel:..."> its text </a>, read
 * within the line of its href, so that a text read line by line or whole
 * gives the same links. */
#define TERNAVEL_BEYOND ((size_t)-1)

typedef struct ternavel_tel_link {
    size_t uri;         /* the 't' of "tel:" */
    size_t number_end;  /* the URI's parameters, or its end; past its line's '\n' when the line ends first */
    size_t text;        /* the link's text, after the tag's '>'; TERNAVEL_BEYOND when the tag or the
                         * text runs past the line */
    size_t text_end;    /* the '<' of its "</a"; TERNAVEL_BEYOND likewise */
} ternavel_tel_link;

/* The first tel: href at or after from, in any case, quoted or not: 1 and
 * the link, or 0 when there is none. */
TERNAVEL_API int ternavel_find_tel_link(const char *text, size_t length, size_t from,
                                        ternavel_tel_link *link) TERNAVEL_NOEXCEPT;

/* 1 when the text ends inside the start tag of a link, "<a" or what may begin
 * it: the text after it may hold a tel: href. */
TERNAVEL_API int ternavel_ends_in_link_tag(const char *text, size_t length) TERNAVEL_NOEXCEPT;

/* Where the text of a link begun earlier ends: the '<' of its "</a" at or
 * after from, or TERNAVEL_BEYOND. */
TERNAVEL_API size_t ternavel_link_text_end(const char *text, size_t length, size_t from) TERNAVEL_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
