/*
 * Generates the converter's input files from a pseudo-random sequence. Each writing function
 * starts a Sequence of its own from the same state, so a file depends on its size argument alone
 * and not on what was written before it. The order of the draws is part of the result: one call of
 * Below more or less changes what comes after it. Text collects in a Writer, which passes it to
 * the file in large pieces; prose first has its placeholders replaced by Filled and its words set
 * into lines by Wrapper.
 */
#include "generatedfiles.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

// A fixed sequence, the same on every machine and every run.
class Sequence {
public:
    std::uint32_t Below(std::uint32_t n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>(state_ % n);
    }

private:
    // Must not start at zero, which the shifts and exclusive ors would keep at zero; from any
    // other value the step, being reversible, never gets there.
    std::uint64_t state_ = 0x1996101819961018;
};

// Owns the file and gathers text for it, so that millions of short pieces cost few calls of
// fwrite. Hand it on by reference, as Wrapper does, since a copy would close the same file again.
// When the file does not open, the text is dropped without a message.
class Writer {
public:
    explicit Writer(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}
    ~Writer() {
        Flush();
        if (file_) std::fclose(file_);
    }
    Writer& operator<<(std::string_view text) {
        buffer_ += text;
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
        pairs += static_cast<char>('0' + pair / 10);
        pairs += static_cast<char>('0' + pair % 10);
    }
    return pairs;
}

// Eight digits with the same separator throughout, or none for about one number in four. The
// separator takes the first draw, as an argument is evaluated before Pairs runs.
std::string OldNumber(Sequence& sequence) {
    const char separators[] = {' ', '.', '-', 0};
    return Pairs(sequence, 4, separators[sequence.Below(4)]);
}

// A number as the period wrote it, prefix and all; one word for the wrapping.
std::string PeriodNumber(Sequence& sequence) {
    static const char* const prefixes[] = {"", "", "(1) ", "(1)", "16 (1) ", "(16-1) ", "(16) ", "16 ", "+33 1 "};
    const char* const prefix = prefixes[sequence.Below(std::size(prefixes))];
    const char separators[] = {' ', '.', '-'};
    return prefix + Pairs(sequence, 4, separators[sequence.Below(3)]);
}


// Sentences of letters; # stands for a number, % a date, $ an amount, & a
// postcode and its town, * a reference.
constexpr const char* kSentences[] = {
    "Nous avons bien re\u00e7u votre courrier du %, dont nous vous remercions.",
    "Notre agence est joignable au # du lundi au vendredi, de 9 h \u00e0 18 h.",
    "Le montant de la facture s'\u00e9l\u00e8ve \u00e0 $ toutes taxes comprises.",
    "Vous pouvez d\u00e9poser votre dossier \u00e0 la mairie, &.",
    "Pour tout renseignement, le service clients r\u00e9pond au #.",
    "Nous vous prions de rappeler la r\u00e9f\u00e9rence * dans toute correspondance.",
    "La r\u00e9union du conseil aura lieu le % dans la salle des f\u00eates.",
    "En cas d'urgence, le cabinet assure une permanence au #.",
    "Le devis ci-joint, d'un montant de $, reste valable trois mois.",
    "Veuillez agr\u00e9er, Madame, Monsieur, l'expression de nos salutations distingu\u00e9es.",
    "Les travaux commenceront le % et dureront environ six semaines.",
    "Le si\u00e8ge de la soci\u00e9t\u00e9 est transf\u00e9r\u00e9 au 12 rue de la Paix, &.",
    "Notre catalogue se consulte aussi sur http://exemple.invalid/catalogue?page=12.",
    "Les commandes passent par commandes@exemple.invalid ou par t\u00e9l\u00e9copie au #.",
    "Le paiement peut se faire en trois fois sans frais, soit $ par mois.",
    "Nous restons \u00e0 votre disposition pour tout compl\u00e9ment d'information.",
    "Le bureau sera ferm\u00e9 du % au % pour cong\u00e9s annuels.",
    "Votre interlocuteur habituel a chang\u00e9 de service et de num\u00e9ro.",
    "La livraison est pr\u00e9vue pour le % \u00e0 l'adresse indiqu\u00e9e sur le bon *.",
    "Un accus\u00e9 de r\u00e9ception vous sera adress\u00e9 sous huitaine.",
    "Comme suite \u00e0 notre entretien t\u00e9l\u00e9phonique, nous vous confirmons notre accord.",
    "Nous regrettons de ne pouvoir donner une suite favorable \u00e0 votre demande.",
    "Les pi\u00e8ces justificatives doivent nous parvenir avant la fin du mois.",
    "Le dossier complet est \u00e0 retirer aupr\u00e8s du secr\u00e9tariat de la mairie.",
    "Nous attirons votre attention sur les nouvelles conditions de vente.",
    "Votre demande a \u00e9t\u00e9 transmise au service comp\u00e9tent, qui vous r\u00e9pondra directement.",
    "L'agence restera ouverte pendant toute la dur\u00e9e des travaux.",
    "Nous vous serions reconnaissants de bien vouloir nous retourner le formulaire sign\u00e9.",
    "Le cabinet vous remercie de la confiance que vous lui accordez.",
    "Les horaires d'ouverture au public restent inchang\u00e9s.",
    "Un technicien passera chez vous dans la matin\u00e9e, sur rendez-vous.",
    "Nous vous adressons ci-joint la documentation que vous avez demand\u00e9e.",
    "Le r\u00e8glement peut \u00eatre effectu\u00e9 par ch\u00e8que ou par virement.",
    "En l'absence de r\u00e9ponse de votre part, le dossier sera class\u00e9.",
    "Nous vous informons que le changement de num\u00e9rotation prendra effet en octobre.",
    "La prochaine assembl\u00e9e g\u00e9n\u00e9rale se tiendra au si\u00e8ge de l'association.",
    "Veuillez trouver sous ce pli le relev\u00e9 de votre compte.",
    "Notre repr\u00e9sentant se tient \u00e0 votre disposition pour une d\u00e9monstration.",
    "Les conditions g\u00e9n\u00e9rales figurent au verso du bon de commande.",
    "Nous esp\u00e9rons avoir r\u00e9pondu \u00e0 votre attente.",
};

constexpr const char* kMonths[] = {"janvier", "f\u00e9vrier", "mars", "avril", "mai", "juin", "juillet",
                                   "ao\u00fbt", "septembre", "octobre", "novembre", "d\u00e9cembre"};

// What a sentence's character stands for.
std::string Filled(char c, Sequence& sequence) {
    std::string text;
    switch (c) {
        case '#': return PeriodNumber(sequence);
        case '%':
            // Days stop at 28, which every month has, and the years run from 1990 to 1995. Each
            // draw stands in a statement of its own, because the operands of one long + could be
            // evaluated in another order.
            text += std::to_string(1 + sequence.Below(28));
            text += ' ';
            text += kMonths[sequence.Below(std::size(kMonths))];
            text += " 199";
            text += std::to_string(sequence.Below(6));
            return text;
        case '$':
            // The draws 3, 47 and 5 give "3 470,05 F".
            text += std::to_string(1 + sequence.Below(9));
            text += ' ';
            text += Pairs(sequence, 1, 0);
            text += "0,";
            text += Pairs(sequence, 1, 0);
            text += " F";
            return text;
        case '&': return "7500" + std::to_string(1 + sequence.Below(9)) + " Paris";
        case '*': return Pairs(sequence, 5, ' ');
        // One byte at a time, so a letter of several bytes comes through whole.
        default: return std::string(1, c);
    }
}

// Words into lines of at most 72 characters, a number being one word.
class Wrapper {
public:
    explicit Wrapper(Writer& out) : out_(out) {}
    void Add(const std::string& word) {
        if (word.empty()) return;
        // The 1 is the space before the word: a line of 66 takes a word of 5 and reaches 72, while
        // a word of 6 goes to the next line. A word longer than the width gets a line to itself,
        // since an empty line is not ended. Sizes are in bytes, so accented letters in UTF-8 count
        // double.
        if (!line_.empty() && line_.size() + 1 + word.size() > kWidth) EndLine("\n");
        if (!line_.empty()) line_ += ' ';
        line_ += word;
    }
    // Needed after the last word as well, since a line still in line_ is not written when the
    // Wrapper goes.
    void EndParagraph() { EndLine("\n\n"); }
    std::size_t Written() const { return written_; }

private:
    static constexpr std::size_t kWidth = 72;
    void EndLine(std::string_view end) {
        out_ << line_ << end;
        written_ += line_.size() + end.size();
        line_.clear();
    }
    Writer& out_;
    std::string line_;
    std::size_t written_ = 0;
};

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
        if (sequence.Below(2) == 0) out << "TEL;TYPE=HOME:(1) " << Pairs(sequence, 4, ' ') << "\r\n";
        // The shared item1 group ties the label to this number.
        if (sequence.Below(3) == 0) out << "item1.TEL:16 " << Pairs(sequence, 4, '.') << "\r\nitem1.X-ABLabel:bureau\r\n";
        out << "ADR;TYPE=WORK:;;" << n << " rue de la Paix;Paris;;75002;France\r\nNOTE:Client depuis 199"
            << std::to_string(sequence.Below(7)) << "\r\nEND:VCARD\r\n";
    }
}

void WriteContactsCsv(const std::string& path, std::size_t records) {
    Sequence sequence;
    Writer out(path);
    out << "Nom;T\u00e9l\u00e9phone;Ville;Remarque\r\n";
    // Doubled quotes inside a quoted field stand for one, so the remark reads: client "fidèle".
    for (std::size_t i = 0; i < records; ++i)
        out << "\"Nom " << std::to_string(i) << "\";" << OldNumber(sequence) << ";Paris;\"client \"\"fid\u00e8le\"\"\"\r\n";
}

// Running French prose, lines of about 72 characters, with the period's
// numbers now and then in its sentences, among dates, amounts, postcodes,
// references and addresses that must stay as they are.
void WriteProse(const std::string& path, std::size_t bytes) {
    Sequence sequence;
    Writer out(path);
    Wrapper wrapper(out);
    // Checked between paragraphs only, so the file runs past bytes by less than one paragraph.
    while (wrapper.Written() < bytes) {
        for (int s = 0; s < 6; ++s) {
            std::string word;
            for (const char* c = kSentences[sequence.Below(std::size(kSentences))];; ++c) {
                if (*c != ' ' && *c != 0) {
                    word += Filled(*c, sequence);
                    continue;
                }
                wrapper.Add(word);
                word.clear();
                // Tested after Add, so that the sentence's last word is not lost.
                if (*c == 0) break;
            }
        }
        wrapper.EndParagraph();
    }
}
