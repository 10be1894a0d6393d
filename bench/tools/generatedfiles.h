#pragma once
// The files the converter is measured on, generated the same on every run.
#include <cstddef>
#include <string>

// Numbers of the old plan one a line, as people typed them: pairs joined by
// spaces, dots, dashes or nothing.
void WriteNumberLines(const std::string& path, std::size_t lines);

// An address book exported as vCard 3.0: name, organisation, e-mail,
// address, note and one to three TEL properties a contact.
void WriteAddressBook(const std::string& path, std::size_t contacts);

// A CSV export of the same contacts, the number in its second column.
void WriteContactsCsv(const std::string& path, std::size_t records);

// French prose of letters, about bytes long, with numbers of the old plan
// now and then among dates, amounts, postcodes, references and addresses.
void WriteProse(const std::string& path, std::size_t bytes);
