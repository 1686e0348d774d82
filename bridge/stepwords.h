// SPDX-License-Identifier: MIT
// The sentences about the steps of a working (see StepSentence), written in
// UTF-8 from templates that are translated once and kept.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/steprule.h"

namespace tarvex {

// The words of StepSentence and ReadingLine, kept: each template is looked
// up in the installed translation the first time a sentence needs it, and
// kept already cut around its place markers, so that a long run of
// sentences costs no lookup and no UTF-16 text. A StepWords therefore
// speaks the language that was installed when it first needed each word:
// keep one only while the language cannot change (tarvex-cli keeps one for
// a run and the window one for a calculation; both install their
// translations at start), and make a new one after a change. StepSentence
// and ReadingLine make one for each sentence, and so follow every change at
// once.
class StepWords {
public:
    StepWords();
    ~StepWords();
    StepWords(const StepWords&) = delete;
    StepWords& operator=(const StepWords&) = delete;

    // Appends the sentence StepSentence(step, decimalSeparator) in UTF-8.
    void AppendSentence(std::string& out, const StepExplanation& step, char decimalSeparator);
    // Appends the line ReadingLine(reading) in UTF-8.
    void AppendReading(std::string& out, std::string_view reading);
    // For a reading written a part at a time: the words of its line before
    // the reading and after it, in UTF-8; false when the translation's line
    // cannot be cut so, and AppendReading makes it whole.
    bool ReadingAround(std::string& before, std::string& after);
    // Appends a part of a reading as its line shows it, in UTF-8; the parts
    // split no word.
    static void AppendReadingPart(std::string& out, std::string_view part);
    // The templates, one for each kind of sentence or part of one (in the
    // table beside their texts).
    enum class Word : uint8_t;

private:
    struct Template;
    const Template& Made(Word word);
    // Appends `word` with `args` (UTF-8) in its place markers, as
    // QString::arg fills them.
    void Fill(std::string& out, Word word, std::initializer_list<std::string_view> args);
    void AppendWhat(std::string& out, const StepExplanation& step, char decimalSeparator);
    void AppendWhy(std::string& out, const StepExplanation& step);

    std::vector<Template> templates_;
    // Parts of a sentence while it is made, kept for the next one.
    std::string value_, first_, last_, list_, what_, why_;
};

}  // namespace tarvex
