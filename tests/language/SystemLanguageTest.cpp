// The catalogue a start chooses from the environment, as Qt reads LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG: each case starts the program's choice in a
// process of its own with exactly those variables.
#include "support/HangGuard.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Runs a table of locale settings through a separate probe program and compares the catalogue name
// it prints with the expected one. A row holds the variables to set, and an empty expected name
// means that no catalogue is chosen. The test walks the rows and chosenCatalogue starts one
// process for each, so no setting carries over to the next row.
struct Start {
    const char* what;
    std::vector<std::pair<const char*, const char*>> environment;
    const char* catalogue;
};

// English counts as a match although it has no catalogue: "en" in LANGUAGE gives "" even under a
// German LC_ALL, while "et" is passed over and "et:de" gives "de".
const Start starts[] = {
    {"German", {{"LANG", "de_DE.UTF-8"}}, "de"},
    {"LANGUAGE's first language with a catalogue", {{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
    {"LANGUAGE passes over one without", {{"LANGUAGE", "et:de"}, {"LANG", "et_EE.UTF-8"}}, "de"},
    {"LC_ALL over LANG, a region falling back to its language",
     {{"LC_ALL", "fr_CA.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
     "fr"},
    {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "C"}}, "ja"},
    {"Portugal's Portuguese reads Brazil's", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
    {"Chinese", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
    {"Norwegian reads Bokmål", {{"LANG", "no_NO.UTF-8"}}, "nb"},
    {"C", {{"LANG", "C"}}, ""},
    {"C over every other", {{"LC_ALL", "C"}, {"LANGUAGE", ""}, {"LANG", "de_DE.UTF-8"}}, ""},
    {"English", {{"LANG", "en_US.UTF-8"}}, ""},
    {"English in LANGUAGE under a German locale", {{"LANGUAGE", "en"}, {"LC_ALL", "de_DE.UTF-8"}}, ""},
    {"a language without a catalogue", {{"LANG", "et_EE.UTF-8"}}, ""},
    {"nothing set", {}, ""},
};

std::string chosenCatalogue(const Start& start)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Cleared first so that the machine's own locale cannot decide a row, above all the one that
    // sets nothing.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : start.environment)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(CATALOGUE_PROBE), {});
    // The parenthesised text equals no expected name, so a failed probe also fails the rows that
    // expect "".
    if (!probe.waitForFinished(hangGuardMs) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return "(the probe failed: " + probe.readAllStandardError().toStdString() + ")";
    return probe.readAllStandardOutput().trimmed().toStdString();
}

TEST(SystemLanguageTest, TheEnvironmentChoosesTheCatalogue)
{
    for (const Start& start : starts)
        EXPECT_EQ(chosenCatalogue(start), start.catalogue) << start.what;
}

}  // namespace
