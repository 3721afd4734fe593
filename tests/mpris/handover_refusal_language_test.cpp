// SPDX-License-Identifier: GPL-3.0-or-later
// What the running player's error box says of a name a later start handed over and it cannot
// take: in German where German is loaded, in the written English where nothing is, the name as
// it was handed over in both.
#include "frontends/player_handover.h"
#include "support/german_texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Refused {
    HandedOver request;
    const char* english;
    const char* german;
};

TEST(HandoverRefusal, IsSaidInTheUsersLanguage) {
    const std::vector<Refused> cases{
        {{QStringLiteral("disc.cue"), {}, {}},
         "Cannot open \"disc.cue\": a name handed to the running player must be an absolute "
         "file:// URL",
         "„disc.cue“ kann nicht geöffnet werden: ein Name, der dem laufenden Player übergeben "
         "wird, muss eine absolute file://-URL sein"},
        {{{}, QStringLiteral("file://elsewhere/a.wav"), {}},
         "Cannot open \"file://elsewhere/a.wav\": only files on this machine open",
         "„file://elsewhere/a.wav“ kann nicht geöffnet werden: nur Dateien auf diesem Rechner "
         "lassen sich öffnen"},
        {{QStringLiteral("file:///discs/disc.cue%00junk"), {}, {}},
         "Cannot open \"file:///discs/disc.cue%00junk\": the name holds a NUL byte, which no file "
         "name can hold",
         "„file:///discs/disc.cue%00junk“ kann nicht geöffnet werden: der Name enthält ein "
         "NUL-Byte, das kein Dateiname enthalten kann"},
    };
    for (const Refused& c : cases) {
        EXPECT_EQ(nameHandedOver(c.request).refusal, QString::fromUtf8(c.english));
    }
    {
        const GermanTexts german;
        ASSERT_TRUE(german.ours());
        for (const Refused& c : cases) {
            EXPECT_EQ(nameHandedOver(c.request).refusal, QString::fromUtf8(c.german));
        }
    }
    // And the English again once German has gone.
    EXPECT_EQ(nameHandedOver(cases.front().request).refusal,
              QString::fromUtf8(cases.front().english));
}

} // namespace
