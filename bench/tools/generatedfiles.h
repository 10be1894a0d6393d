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

// Letters of running text with numbers, dates and amounts among the words.
void WriteLetters(const std::string& path, std::size_t paragraphs);
