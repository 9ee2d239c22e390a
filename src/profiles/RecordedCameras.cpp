// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordedCameras.h"

#include "EngineState.h"
#include "Formulas.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tavlor {
namespace {

// Exif text comes padded with spaces or NULs, and anything after a NUL is left-over bytes.
QString cleanExifText(const QString& text)
{
    const auto padding = [](QChar c) { return c.isSpace() || c.isNull(); };
    const auto first = std::find_if_not(text.cbegin(), text.cend(), padding);
    // Text stops at the first NUL after the leading padding, and simplified() trims trailing
    // spaces and collapses inner runs, so "\0 EOS R5\0xx" gives "EOS R5".
    const auto end = std::find_if(first, text.cend(), [](QChar c) { return c.isNull(); });
    return QString(first, end - first).simplified();
}

// The makes a row's maker (the first word of its name) writes: brands that changed hands write
// the old or the new company's name depending on the body and its firmware.
bool makerWrites(const QString& maker, const QString& make)
{
    // Both sides are lower-cased and the make is split on runs of non-word characters, so "OM
    // Digital Solutions" yields the words "om", "digital" and "solutions".
    static const QRegularExpression separators(QStringLiteral("[^\\w]+"));
    const QStringList words = make.toLower().split(separators, Qt::SkipEmptyParts);
    const QString own = maker.toLower();
    // Each pair is listed in both directions, so a row whose maker is "Olympus" accepts an "OM"
    // make and the other way round.
    static const std::vector<std::pair<QString, QString>> relatives = {
        {QStringLiteral("olympus"), QStringLiteral("om")},
        {QStringLiteral("om"), QStringLiteral("olympus")},
        {QStringLiteral("pentax"), QStringLiteral("ricoh")},
        {QStringLiteral("ricoh"), QStringLiteral("pentax")}};
    return std::any_of(words.cbegin(), words.cend(), [&](const QString& word) {
        return word == own || std::any_of(relatives.cbegin(), relatives.cend(), [&](const auto& relative) {
                   return relative.first == own && relative.second == word;
               });
    });
}

const CameraProfile& profileAt(int row) { return Module_engines.CameraProfilesList[std::size_t(row)]; }

// Clamping keeps the loops inside the table even if the count is negative or beyond kProfileRows.
int rowsInUse() { return std::clamp(Module_engines.gTotalCameraProfile, 0, EngineModule::kProfileRows); }

} // namespace

int profileRowForRecordedModel(const QString& make, const QString& model)
{
    const QString wanted = cleanExifText(model);
    if (wanted.isEmpty())
        return -1;
    std::vector<int> rows;
    for (int r = 0; r < rowsInUse(); ++r) {
        const CameraProfile& p = profileAt(r);
        // Only listed rows of the "num" group qualify; separators have no kind and never match.
        if (!p.listed || p.kind != QLatin1String("num") || p.recordedModels.isEmpty())
            continue;
        const QStringList recorded = p.recordedModels.split(QLatin1Char('|'));
        if (std::any_of(recorded.cbegin(), recorded.cend(), [&](const QString& name) {
                return cleanExifText(name).compare(wanted, Qt::CaseInsensitive) == 0;
            }))
            rows.push_back(r);
    }
    // A single match is returned without looking at the make.
    if (rows.size() <= 1)
        return rows.empty() ? -1 : rows.front();

    const QString maker = cleanExifText(make);
    // With several matches, the first row in table order whose name's first word writes the make
    // wins; if none does, the result is -1 even though the model matched.
    const auto byMaker = std::find_if(rows.cbegin(), rows.cend(), [&](int r) {
        return makerWrites(profileAt(r).modelName.section(QLatin1Char(' '), 0, 0), maker);
    });
    return byMaker == rows.cend() ? -1 : *byMaker;
}

int sensorRowForCrop(double crop)
{
    if (!std::isfinite(crop) || crop <= 0)
        return -1;
    int best = -1;
    double bestGap = 0;
    for (int r = 0; r < rowsInUse(); ++r) {
        const CameraProfile& p = profileAt(r);
        if (!p.listed || p.kind != QLatin1String("sensor"))
            continue;
        const double diagonal = std::hypot(profileMillimetres(p.sensorHeightMm), profileMillimetres(p.sensorWidthMm));
        // Written as a negation so that a NaN diagonal is skipped too.
        if (!(diagonal > 0))
            continue;
        // Against the diagonal of 24 x 36.
        const double gap = std::abs(std::sqrt(1872.0) / diagonal - crop);
        // The strict comparison keeps the earlier row on ties.
        if (best < 0 || gap < bestGap) {
            best = r;
            bestGap = gap;
        }
    }
    return best;
}

} // namespace tavlor
