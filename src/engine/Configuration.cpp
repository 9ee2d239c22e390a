// SPDX-License-Identifier: GPL-3.0-or-later
#include "Configuration.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tavlor {
namespace {

// Member names of the file's JSON, shared by reading and writing, so a rename changes the format
// both ways; kFormatName is the value the format member must hold exactly.
const QString kFormatKey = QStringLiteral("format");
const QString kFormatName = QStringLiteral("tavlor-configuration");
const QString kVersionKey = QStringLiteral("version");
const QString kCameraKey = QStringLiteral("camera");
const QString kFocalKey = QStringLiteral("focalLength");
const QString kZoomKey = QStringLiteral("zoomPosition");
const QString kApertureKey = QStringLiteral("aperture");
const QString kDistanceKey = QStringLiteral("focusDistanceMetres");
const QString kCocModeKey = QStringLiteral("cocMode");
const QString kCalculatedKey = QStringLiteral("calculatedCoCMillimetres");
const QString kTogglesKey = QStringLiteral("toggles");
const QString kUnitKey = QStringLiteral("distanceUnit");
const QString kComparedKey = QStringLiteral("compared");
const QString kMetres = QStringLiteral("metres");
const QString kFeet = QStringLiteral("feet");

// The reasons below name a field of the file in a sentence: "The configuration's %1 ...".
QString missing(const QString& what)
{
    //: %1 names a field of a saved configuration: "focal length", "compared setup's camera"
    return QCoreApplication::translate("Configuration", "The configuration's %1 is missing or not valid.").arg(what);
}

// Builds a reason naming a field, the value as the file gave it, and the range it must lie in.
QString outOfRange(const QString& what, const QString& value, const QString& range)
{
    //: %1 names a field of a saved configuration, %2 is its value, %3 the range it must lie in ("0 to 3")
    return QCoreApplication::translate("Configuration", "The configuration's %1, %2, is outside %3.")
        .arg(what, value, range);
}

// A whole number of a JSON value that holds exactly one.
std::optional<int> wholeNumber(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // Refuses NaN, infinities, fractions and magnitudes above 1e9, so the cast below fits an int:
    // 3.0 gives 3, while 3.5 and the string "3" give nothing.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e9)
        return std::nullopt;
    return static_cast<int>(d);
}

bool plainNumber(const QString& text)
{
    // One to ten digits, then optionally a point and one to eight digits: "4.5" and "50" pass;
    // "4,5", ".5", "-2", "1e3" and padded text do not. The regular expression is built once.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,10}(\\.[0-9]{1,8})?$"));
    return number.match(text).hasMatch();
}

// Checks one JSON object field by field in a fixed order and stops at the first problem, whose
// reason it returns. It keeps only a reference to the object, so it must not outlive it.
class Reader {
public:
    explicit Reader(const QJsonObject& o) : o_(o) {}

    ConfigurationRead read()
    {
        Configuration c;
        const QJsonValue camera = o_.value(kCameraKey);
        // Text of spaces alone counts as missing, though the camera is kept untrimmed.
        if (!camera.isString() || camera.toString().trimmed().isEmpty())
            return fail(missing(QCoreApplication::translate("Configuration", "camera")));
        c.camera = camera.toString();

        if (auto problem = readFocal(c))
            return fail(*problem);

        const QJsonValue aperture = o_.value(kApertureKey);
        // The aperture is kept as the text the file gives, once it passes the plain-number test;
        // its value is then range checked, so "300" passes the first test and fails the second.
        if (!aperture.isString() || !plainNumber(aperture.toString()))
            return fail(missing(QCoreApplication::translate("Configuration", "aperture")));
        c.aperture = aperture.toString();
        const double n = c.aperture.toDouble();
        if (n < kMinAperture || n > kMaxAperture)
            return fail(outOfRange(QCoreApplication::translate("Configuration", "aperture"),
                                   QStringLiteral("f/") + c.aperture,
                                   QCoreApplication::translate("Configuration", "f/0.6 to f/256")));

        const QJsonValue distance = o_.value(kDistanceKey);
        // The focus distance, unlike the aperture, is a JSON number, in metres.
        if (!distance.isDouble() || !std::isfinite(distance.toDouble()))
            return fail(missing(QCoreApplication::translate("Configuration", "focus distance")));
        c.distance = distance.toDouble();
        if (c.distance < kMinDistance || c.distance > kMaxDistance)
            return fail(outOfRange(QCoreApplication::translate("Configuration", "focus distance"),
                                   QString::number(c.distance) + QStringLiteral(" m"),
                                   QCoreApplication::translate("Configuration", "0.4 m to 50 m")));

        const std::optional<int> mode = wholeNumber(o_.value(kCocModeKey));
        if (!mode)
            return fail(missing(QCoreApplication::translate("Configuration", "CoC mode")));
        if (*mode < 0 || *mode > 3)
            return fail(outOfRange(QCoreApplication::translate("Configuration", "CoC mode"), QString::number(*mode),
                                   QCoreApplication::translate("Configuration", "0 to 3")));
        c.cocMode = *mode;

        const QJsonValue calculated = o_.value(kCalculatedKey);
        if (!calculated.isDouble() || !std::isfinite(calculated.toDouble()))
            return fail(missing(QCoreApplication::translate("Configuration", "calculated CoC")));
        c.calculatedCoC = calculated.toDouble();
        // A calculated CoC of 0 means none was given, which is allowed unless mode 3 is in force:
        // mode 3 with 0 fails, and the range text then marks 0 as excluded.
        const bool needed = c.cocMode == 3;
        if (c.calculatedCoC < 0 || c.calculatedCoC > kMaxCalculatedCoC || (needed && c.calculatedCoC == 0))
            return fail(outOfRange(QCoreApplication::translate("Configuration", "calculated CoC"),
                                   QString::number(c.calculatedCoC) + QStringLiteral(" mm"),
                                   needed ? QCoreApplication::translate("Configuration", "0 (excluded) to 10 mm")
                                          : QCoreApplication::translate("Configuration", "0 to 10 mm")));

        const QJsonValue toggles = o_.value(kTogglesKey);
        if (!toggles.isObject())
            return fail(missing(QCoreApplication::translate("Configuration", "toggles")));
        const QJsonObject t = toggles.toObject();
        // Each toggle is looked up by its caption from toggleNames and must be a boolean; members
        // of the toggles object with other names are passed over.
        for (std::size_t i = 0; i < c.toggles.size(); ++i) {
            const QJsonValue v = t.value(toggleNames()[i]);
            if (!v.isBool())
                return fail(missing(
                    //: %1 is the name of an on/off setting as the file writes it ("3D effect"), kept as is
                    QCoreApplication::translate("Configuration", "toggle \u201C%1\u201D").arg(toggleNames()[i])));
            c.toggles[i] = v.toBool();
        }

        const QJsonValue unit = o_.value(kUnitKey);
        // Only the exact texts "metres" and "feet" are accepted; "Metres" or a number fails.
        if (unit == QJsonValue(kMetres))
            c.unit = DistanceUnit::Metres;
        else if (unit == QJsonValue(kFeet))
            c.unit = DistanceUnit::Feet;
        else
            return fail(missing(QCoreApplication::translate("Configuration", "distance unit")));

        // The compared setup is optional: without the member, c.compared stays empty; with it, it
        // must be valid or the whole read fails.
        if (o_.contains(kComparedKey)) {
            if (auto problem = readCompared(c))
                return fail(*problem);
        }
        return {c, QString()};
    }

private:
    static ConfigurationRead fail(const QString& problem) { return {std::nullopt, problem}; }

    // The lens of the configuration, or of its compared setup: the reasons say which.
    std::optional<QString> readFocal(Configuration& c, bool compared = false) const
    {
        const QString focalLength = compared ? QCoreApplication::translate("Configuration", "compared focal length")
                                             : QCoreApplication::translate("Configuration", "focal length");
        const QString zoomPosition = compared ? QCoreApplication::translate("Configuration", "compared zoom position")
                                              : QCoreApplication::translate("Configuration", "zoom position");
        const QJsonValue focal = o_.value(kFocalKey);
        if (!focal.isString())
            return missing(focalLength);
        c.focal = focal.toString();
        // A prime is one number and a zoom is two joined by a dash. "24-70" passes, "24-70-200"
        // fails on count, and "-50" or "24-" fail because an empty end is no plain number.
        const QStringList ends = c.focal.split(QLatin1Char('-'));
        if (ends.size() > 2 || !std::all_of(ends.begin(), ends.end(), plainNumber))
            return missing(focalLength);
        const QString range = QCoreApplication::translate("Configuration", "%1 to %2 mm").arg(kMinFocal).arg(kMaxFocal);
        for (const QString& end : ends) {
            const double f = end.toDouble();
            if (f < kMinFocal || f > kMaxFocal)
                return outOfRange(focalLength, c.focal + QStringLiteral(" mm"), range);
        }
        // The zoom position is required for a prime as well, where it must be 0.
        const std::optional<int> zoom = wholeNumber(o_.value(kZoomKey));
        if (!zoom)
            return missing(zoomPosition);
        c.zoomFocal = *zoom;
        if (ends.size() == 1) {
            if (c.zoomFocal != 0)
                return outOfRange(zoomPosition, QString::number(c.zoomFocal) + QStringLiteral(" mm"),
                                  QCoreApplication::translate("Configuration", "0 for a prime lens"));
            return std::nullopt;
        }
        // The focal box reads the whole millimetres of each end.
        const int wide = static_cast<int>(ends[0].toDouble());
        const int tele = static_cast<int>(ends[1].toDouble());
        // Compared on whole millimetres: "50.2-50.9" becomes 50 and 50 and is refused, although
        // its text ascends.
        if (wide >= tele)
            return (compared ? QCoreApplication::translate("Configuration",
                                                           "The configuration's compared zoom range, %1 mm, does not "
                                                           "run from a shorter focal length to a longer one.")
                             : QCoreApplication::translate("Configuration",
                                                           "The configuration's zoom range, %1 mm, does not run from a "
                                                           "shorter focal length to a longer one."))
                .arg(c.focal);
        // The slider position may sit on either end: for "24-70", 24 and 70 both pass and 71
        // fails.
        if (c.zoomFocal < wide || c.zoomFocal > tele)
            return outOfRange(zoomPosition, QString::number(c.zoomFocal) + QStringLiteral(" mm"),
                              QCoreApplication::translate("Configuration", "%1 to %2 mm").arg(wide).arg(tele));
        return std::nullopt;
    }

    // The Compare window's second setup, checked as the window's own inputs are.
    std::optional<QString> readCompared(Configuration& c) const
    {
        const QJsonValue v = o_.value(kComparedKey);
        if (!v.isObject())
            return missing(QCoreApplication::translate("Configuration", "compared setup"));
        const QJsonObject b = v.toObject();
        ComparedSetup s;
        const QJsonValue camera = b.value(kCameraKey);
        if (!camera.isString() || camera.toString().trimmed().isEmpty())
            return missing(QCoreApplication::translate("Configuration", "compared setup's camera"));
        s.camera = camera.toString();
        Configuration lens;
        // A second Reader over the compared object reads its focal length and zoom position into a
        // scratch Configuration with the compared wording; only those two values are kept.
        if (auto problem = Reader(b).readFocal(lens, true))
            return problem;
        s.focal = lens.focal;
        s.zoomFocal = lens.zoomFocal;
        const QJsonValue aperture = b.value(kApertureKey);
        // A match may give any f-number, however far from a lens's: any positive number is one.
        bool number = false;
        const double n = aperture.toString().toDouble(&number);
        if (!aperture.isString() || !number || !(n > 0) || !std::isfinite(n))
            return missing(QCoreApplication::translate("Configuration", "compared setup's aperture"));
        s.aperture = aperture.toString();
        const QJsonValue distance = b.value(kDistanceKey);
        // Likewise any positive finite distance is accepted, outside the main window's 0.4 to 50
        // m.
        if (!distance.isDouble() || !(distance.toDouble() > 0) || !std::isfinite(distance.toDouble()))
            return missing(QCoreApplication::translate("Configuration", "compared setup's focus distance"));
        s.distance = distance.toDouble();
        const std::optional<int> mode = wholeNumber(b.value(kCocModeKey));
        // The compared CoC mode follows ComparedCoc, 0 to 4, one more than the main window's
        // modes.
        if (!mode || *mode < kComparedZeiss || *mode > kComparedCalculated)
            return missing(QCoreApplication::translate("Configuration", "compared setup's CoC mode"));
        s.cocMode = *mode;
        // c.compared is set only once every check has passed.
        c.compared = s;
        return std::nullopt;
    }

    const QJsonObject& o_;
};

} // namespace

const std::array<QString, Configuration::kToggleCount>& toggleNames()
{
    // The captions double as the JSON member names of the toggles, so changing one makes files
    // with the old name fail to read.
    static const std::array<QString, Configuration::kToggleCount> names{
        QStringLiteral("DoF coloured"), QStringLiteral("3D effect"), QStringLiteral("Background"),
        QStringLiteral("Realtime Blur"), QStringLiteral("Gradient effect")};
    return names;
}

// Writes every value as it stands without checking it; readConfiguration applies the limits when
// the file comes back.
QByteArray writeConfiguration(const Configuration& c)
{
    QJsonObject toggles;
    for (std::size_t i = 0; i < c.toggles.size(); ++i)
        toggles.insert(toggleNames()[i], c.toggles[i]);
    QJsonObject o;
    o.insert(kFormatKey, kFormatName);
    // The current kVersion, which readConfiguration compares against.
    o.insert(kVersionKey, Configuration::kVersion);
    o.insert(kCameraKey, c.camera);
    o.insert(kFocalKey, c.focal);
    o.insert(kZoomKey, c.zoomFocal);
    o.insert(kApertureKey, c.aperture);
    o.insert(kDistanceKey, c.distance);
    o.insert(kCocModeKey, c.cocMode);
    o.insert(kCalculatedKey, c.calculatedCoC);
    o.insert(kTogglesKey, toggles);
    o.insert(kUnitKey, c.unit == DistanceUnit::Feet ? kFeet : kMetres);
    // The compared member appears only when a compared setup is held, and its CoC mode is written
    // with the ComparedCoc numbering.
    if (const std::optional<ComparedSetup>& b = c.compared) {
        QJsonObject compared;
        compared.insert(kCameraKey, b->camera);
        compared.insert(kFocalKey, b->focal);
        compared.insert(kZoomKey, b->zoomFocal);
        compared.insert(kApertureKey, b->aperture);
        compared.insert(kDistanceKey, b->distance);
        compared.insert(kCocModeKey, b->cocMode);
        o.insert(kComparedKey, compared);
    }
    // Indented output; QJsonDocument::toJson gives UTF-8 bytes.
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

ConfigurationRead readConfiguration(QByteArrayView bytes)
{
    // Every structural failure, from size to format name, gives this one sentence; only a newer
    // version and the field checks get their own.
    const QString notOne = QCoreApplication::translate("Configuration", "This file is not a Tavlor configuration.");
    // The size test comes before parsing, so nothing over 64 KiB is parsed.
    if (bytes.size() > kLargestConfiguration)
        return {std::nullopt, notOne};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {std::nullopt, notOne};
    const QJsonObject o = doc.object();
    if (o.value(kFormatKey) != QJsonValue(kFormatName))
        return {std::nullopt, notOne};
    // The version must be a whole number of at least 1. One above kVersion, such as 2 while
    // kVersion is 1, gets its own message naming both numbers.
    const std::optional<int> version = wholeNumber(o.value(kVersionKey));
    if (!version || *version < 1)
        return {std::nullopt, notOne};
    if (*version > Configuration::kVersion)
        return {std::nullopt,
                QCoreApplication::translate("Configuration",
                                            "This configuration was written by a newer Tavlor (format version %1); "
                                            "this one reads version %2.")
                    .arg(*version)
                    .arg(Configuration::kVersion)};
    return Reader(o).read();
}

QString withPointSeparator(const QString& localeText)
{
    // Trims first, then swaps the locale's decimal point for a point: under a comma locale " 4,5 "
    // gives "4.5", and where the decimal point is already '.', only trimming happens.
    QString text = localeText.trimmed();
    text.replace(QLocale().decimalPoint(), QStringLiteral("."));
    return text;
}

} // namespace tavlor
