/*
 * Generates the input files of the measurements: plain numbers, vCards, a CSV table and letters.
 * Each function starts its own Sequence from the same seed and sends text through a buffered
 * Writer, so equal counts give equal files. Each draw advances the sequence, so adding, removing
 * or moving one changes what follows it.
 */
#include "generatedfiles.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// A fixed sequence, the same on every machine and every run.
class Sequence {
public:
    // Gives a value from 0 to n - 1; n must not be 0.
    std::uint32_t Below(std::uint32_t n) {
        // A xorshift step. A state of zero would stay zero for good, so the seed must be something
        // else.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>(state_ % n);
    }

private:
    std::uint64_t state_ = 0x1996101819961018;
};

class Writer {
public:
    explicit Writer(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}
    // Writes what is still buffered; the file is complete only once the Writer is gone.
    ~Writer() {
        Flush();
        if (file_) std::fclose(file_);
    }
    Writer& operator<<(std::string_view text) {
        buffer_ += text;
        // Collects a little over 1 MiB before each write, to keep the number of fwrite calls low.
        if (buffer_.size() > (1 << 20)) Flush();
        return *this;
    }

private:
    void Flush() {
        if (file_) std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
        buffer_.clear();
    }
    std::FILE* file_;
    std::string buffer_;
};

std::string Pairs(Sequence& sequence, int count, char separator) {
    std::string pairs;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && separator) pairs += separator;
        const std::uint32_t pair = sequence.Below(100);
        // Writing both digits separately keeps the leading zero, so 7 becomes "07".
        pairs += static_cast<char>('0' + pair / 10);
        pairs += static_cast<char>('0' + pair % 10);
    }
    return pairs;
}

std::string OldNumber(Sequence& sequence) {
    const char separators[] = {' ', '.', '-', 0};
    return Pairs(sequence, 4, separators[sequence.Below(4)]);
}

}  // namespace

void WriteNumberLines(const std::string& path, std::size_t lines) {
    Sequence sequence;
    Writer out(path);
    for (std::size_t i = 0; i < lines; ++i) out << OldNumber(sequence) << "\n";
}

void WriteAddressBook(const std::string& path, std::size_t contacts) {
    Sequence sequence;
    Writer out(path);
    for (std::size_t i = 0; i < contacts; ++i) {
        const std::string n = std::to_string(i);
        out << "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nom" << n << ";Pr\u00e9nom;;;\r\nFN:Pr\u00e9nom Nom" << n
            << "\r\nORG:Soci\u00e9t\u00e9 " << n << "\r\nEMAIL;TYPE=INTERNET:contact" << n
            << "@exemple.fr\r\nTEL;TYPE=WORK,VOICE:" << OldNumber(sequence) << "\r\n";
        // About half the contacts get this second number and a third of them the next one. The
        // draw is made either way.
        if (sequence.Below(2) == 0) out << "TEL;TYPE=HOME:(1) " << Pairs(sequence, 4, ' ') << "\r\n";
        if (sequence.Below(3) == 0) out << "item1.TEL:16 " << Pairs(sequence, 4, '.') << "\r\nitem1.X-ABLabel:bureau\r\n";
        // Below(7) gives 0 to 6, so the years run from 1990 to 1996.
        out << "ADR;TYPE=WORK:;;" << n << " rue de la Paix;Paris;;75002;France\r\nNOTE:Client depuis 199"
            << std::to_string(sequence.Below(7)) << "\r\nEND:VCARD\r\n";
    }
}

// The last field holds doubled quotes inside a quoted field, which a CSV reader turns back into
// single ones.
void WriteContactsCsv(const std::string& path, std::size_t records) {
    Sequence sequence;
    Writer out(path);
    out << "Nom;T\u00e9l\u00e9phone;Ville;Remarque\r\n";
    for (std::size_t i = 0; i < records; ++i)
        out << "\"Nom " << std::to_string(i) << "\";" << OldNumber(sequence) << ";Paris;\"client \"\"fid\u00e8le\"\"\"\r\n";
}

// Each paragraph mixes a date and an amount with two telephone numbers. The order of the two draws
// is fixed, as C++17 evaluates a chain of << from left to right.
void WriteLetters(const std::string& path, std::size_t paragraphs) {
    Sequence sequence;
    Writer out(path);
    for (std::size_t i = 0; i < paragraphs; ++i)
        out << "Le 12.05.94, notre agence vous a \u00e9crit au sujet du dossier " << std::to_string(i)
            << " ; appelez le (1) " << Pairs(sequence, 4, '.') << " ou le " << OldNumber(sequence)
            << " apr\u00e8s 18 h. Montant : 1 234,56 F.\n";
}
