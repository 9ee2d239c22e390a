// SPDX-License-Identifier: GPL-3.0-or-later
#include "Languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavlor {
namespace {

// Picks and installs the program's translation. The message locale from the environment decides
// whether the desktop language counts at all. translationFor walks a ranked language list to the
// first language that has a bundled .qm resource, and installTranslations loads that file together
// with Qt's base translation. Both translators live in file-scope pointers that removeInstalled
// clears, so each install first removes and deletes the earlier pair. translationInstalled reports
// on the program's own translator only.
QString messagesLocaleName()
{
    // The first variable that is set and not empty wins, in gettext's order: LC_ALL over
    // LC_MESSAGES over LANG. If none is set, the result is "C".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

bool isSourceLanguage(const QString& name)
{
    // Drops the codeset and the modifier, so "fr_FR.UTF-8@euro" is judged as "fr_FR". An empty
    // name counts as the source language.
    const QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX") ||
           QLocale(base).language() == QLocale::English || QLocale(base).language() == QLocale::C;
}

QString ourFile(const QString& code) { return QStringLiteral(":/i18n/tavlor_%1.qm").arg(code); }

// The translators are the application's for the rest of its life; a second install swaps them.
QTranslator* qtTranslator = nullptr;
QTranslator* ownTranslator = nullptr;

void removeInstalled()
{
    for (QTranslator** t : {&qtTranslator, &ownTranslator}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    }
}

} // namespace

QString translationFor(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        if (isSourceLanguage(name))
            return {};
        // If a language has no bundled file, the loop goes on to the next entry in the list
        // instead of stopping.
        const QString code = QLocale::languageToCode(QLocale(name).language());
        if (QFile::exists(ourFile(code)))
            return code;
    }
    return {};
}

QLocale desktopLanguage()
{
    const QString messages = messagesLocaleName();
    if (isSourceLanguage(messages))
        return QLocale::c();
    return QLocale::system();
}

bool translationInstalled() { return ownTranslator != nullptr; }

QString installTranslations(const QLocale& locale)
{
    removeInstalled();
    const QString code = translationFor(locale.uiLanguages());
    if (code.isEmpty())
        return {};
    ownTranslator = new QTranslator;
    // If the file fails to load, ownTranslator stays null, so translationInstalled reports false
    // and no Qt translation is tried.
    if (!ownTranslator->load(ourFile(code))) {
        delete ownTranslator;
        ownTranslator = nullptr;
        return {};
    }
    QCoreApplication::installTranslator(ownTranslator);
    // Qt's own dialogs and buttons; a system without Qt's translations keeps them in English.
    qtTranslator = new QTranslator;
    // Qt's base translation is only loaded once the program's own has loaded, so Qt's dialogs are
    // never translated on their own.
    if (qtTranslator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);
    else {
        delete qtTranslator;
        qtTranslator = nullptr;
    }
    return code;
}

} // namespace tavlor
