// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's text: an edit moves the section index along exactly as reading the new
// text afresh would find it (the store keeps the moved index instead of reading it again).
#include "platform/settings/ini_text.h"

#include <gtest/gtest.h>

namespace {

using ini_text::Section;

void expectSameSections(const std::vector<Section>& moved, const std::vector<Section>& fresh,
                        const QByteArray& text) {
    ASSERT_EQ(moved.size(), fresh.size()) << text.toStdString();
    for (std::size_t n = 0; n < moved.size(); ++n) {
        EXPECT_EQ(moved[n].name, fresh[n].name) << text.toStdString();
        EXPECT_EQ(moved[n].bodyBegin, fresh[n].bodyBegin) << n << '\n' << text.toStdString();
        EXPECT_EQ(moved[n].end, fresh[n].end) << n << '\n' << text.toStdString();
    }
}

TEST(IniText, AnEditMovesTheSectionsAsAFreshReadFindsThem) {
    const QByteArray texts[] = {
        "",
        "[Settings]\n",
        "[Settings]",
        "top=1\n[A]\nx=1\n\n[Settings]\nSkin=nil\nColor=5\n\n[B]\ny=2",
        "[Settings]\nColor=5\n[Settings]\nColor=6\n[Z]\n",
        "[A]\r\nx=1\r\n\r\n[Settings]\r\nColor=1\r\n\r\n",
    };
    const struct {
        const char* key;
        const char* value; // nullptr: delete
    } edits[] = {{"Color", "123456"}, {"Color", nullptr}, {"Skin", "a much longer value here"},
                 {"New", "1"},        {"Skin", ""},       {"Missing", nullptr}};
    for (const QByteArray& text : texts) {
        const std::vector<Section> sections = ini_text::indexSections(text);
        for (const auto& edit : edits) {
            const std::optional<QString> value =
                edit.value ? std::optional<QString>(QString::fromUtf8(edit.value)) : std::nullopt;
            const auto edited = ini_text::withValue(text, sections, "Settings", edit.key, value);
            if (!edited) {
                continue;
            }
            expectSameSections(edited->sections, ini_text::indexSections(edited->text),
                               edited->text);
            // And the value reads back.
            const auto entries =
                ini_text::findEntries(edited->text, edited->sections, "Settings", edit.key);
            if (value) {
                ASSERT_EQ(entries.size(), 1u) << edited->text.toStdString();
                const auto& e = entries.back();
                EXPECT_EQ(
                    ini_text::decodeValue(QByteArrayView(edited->text)
                                              .sliced(e.valueBegin, e.valueEnd - e.valueBegin))
                        .text,
                    *value);
            } else {
                EXPECT_TRUE(entries.empty());
            }
        }
    }
}

} // namespace
