// SPDX-License-Identifier: MIT
// A working as HTML: one paragraph a line, read in order by a screen reader,
// each step's value in <strong> in the window's blue, each step's words under
// it in the window's grey. The styles stand on the elements themselves, so a
// paste into a word processor or a mail keeps them; as a document, a whole
// page that needs nothing else and fits a phone's screen.
#include <string>

#include "bridge/enginetext.h"
#include "bridge/exportwriters.h"
#include "bridge/words.h"

namespace tarvex {

namespace {

constexpr std::string_view kLineStyle = "margin:0;white-space:pre-wrap;overflow-wrap:anywhere";
constexpr std::string_view kNoteStyle = "margin:0 0 0 2em;font-family:sans-serif;color:#595959";
constexpr std::string_view kValueOpen = "<strong style=\"color:#0000ff\">";

// Text for an element's content or an attribute's value: the five characters
// HTML reads as markup become references, control characters visible.
void AppendHtmlText(std::string& out, QStringView text)
{
    for (const char c : VisibleText(text).toStdString()) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
}

void AppendHtmlText(std::string& out, std::string_view latin1) { AppendHtmlText(out, FromEngineText(latin1)); }

class HtmlWriter : public WorkingWriter {
public:
    HtmlWriter(const ExportOptions& options, ExportSink sink) : WorkingWriter(std::move(sink)), options_(options)
    {
        std::string head;
        if (options_.document) {
            head = "<!DOCTYPE html>\n<html lang=\"";
            AppendHtmlText(head, options_.language);
            head += "\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
            AppendHtmlText(head, WorkingTitle());
            head += "</title>\n</head>\n<body style=\"margin:1em;font-family:sans-serif\">\n<h1>";
            AppendHtmlText(head, WorkingTitle());
            head += "</h1>\n";
        }
        head += "<div style=\"font-family:monospace\">\n";
        Put(head);
    }

    void Line(std::string_view line, std::size_t from, std::size_t to, const QString& note) override
    {
        text_ = "<p style=\"";
        text_ += kLineStyle;
        text_ += "\">";
        if (from < to && to <= line.size()) {
            AppendHtmlText(text_, line.substr(0, from));
            text_ += kValueOpen;
            AppendHtmlText(text_, line.substr(from, to - from));
            text_ += "</strong>";
            AppendHtmlText(text_, line.substr(to));
        } else {
            AppendHtmlText(text_, line);
        }
        text_ += "</p>\n";
        if (!note.isEmpty()) {
            text_ += "<p style=\"";
            text_ += kNoteStyle;
            text_ += "\">";
            AppendHtmlText(text_, note);
            text_ += "</p>\n";
        }
        Put(text_);
    }

    void End(std::string_view result) override
    {
        std::string tail = "</div>\n";
        if (options_.document) {
            tail += "<p>";
            AppendHtmlText(tail, ResultCaption());
            tail += ' ';
            tail += kValueOpen;
            AppendHtmlText(tail, result);
            tail += "</strong></p>\n</body>\n</html>\n";
        }
        Put(tail);
    }

private:
    ExportOptions options_;
    std::string text_;
};

}  // namespace

std::unique_ptr<WorkingWriter> MakeHtmlWriter(const ExportOptions& options, ExportSink sink)
{
    return std::make_unique<HtmlWriter>(options, std::move(sink));
}

}  // namespace tarvex
