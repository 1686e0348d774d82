// SPDX-License-Identifier: MIT
// Loads the translations built into the program and Qt's from its own
// installation.
#include "bridge/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace tarvex {

namespace {

// The translators live as long as the application that uses them.
bool Install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder) || translator->isEmpty()) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace

QString LeftOutLine(std::size_t count)
{
    return QCoreApplication::translate("Working", "= ... (%1 more steps left out of this log)")
        .arg(QString::number(static_cast<qulonglong>(count)));
}

bool InstallTranslations(const QLocale& locale)
{
    // English is the source language. The loader would go on down the list
    // of preferred languages past an English first choice, and put a second
    // choice in its place.
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty()) return false;
    const QLocale::Language first = QLocale(languages.first()).language();
    if (first == QLocale::English || first == QLocale::C) return false;
    Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return Install(locale, QStringLiteral("tarvex"), QStringLiteral(":/i18n"));
}

}  // namespace tarvex
