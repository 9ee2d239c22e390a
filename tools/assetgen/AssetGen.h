// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drawing of every picture the application ships, and the click sound. Each function returns
// a finished picture at its final pixel size; main.cpp decides file names and formats.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <cstdint>

class QPainter;

namespace assetgen {

// ---- shared helpers (Helpers.cpp) ----------------------------------------------------------

// The theme. Everything is built around the window grey; amber is the one accent colour (the
// angle-of-view lines of the scene use it too).
namespace theme {
inline const QColor window{0x3d, 0x3d, 0x3d};
inline const QColor panel{0x2b, 0x2b, 0x2b};
inline const QColor text{0xe9, 0xe9, 0xe9};
inline const QColor textDim{0xbf, 0xbf, 0xbf};
inline const QColor amber{0xff, 0xc1, 0x19};
inline const QColor red{0xff, 0x20, 0x00};
} // namespace theme

// A small, fixed pseudo-random generator (splitmix64): the same sequence on every run and
// every platform, unlike the distributions of <random>.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int range(int lo, int hi) { return lo + int(uniform() * (hi - lo + 1)); } // [lo, hi]

private:
    std::uint64_t m_state;
};

// Smooth value noise in [0, 1] and its fractal sum, both deterministic for a seed.
double noise1(double x, std::uint32_t seed);
double fbm1(double x, std::uint32_t seed, int octaves);
double noise2(double x, double y, std::uint32_t seed);
double fbm2(double x, double y, std::uint32_t seed, int octaves);

// The pixel density of the pictures being drawn: 1, or 2 for the @2x versions. The two
// functions below make pictures of w x h window pixels at that density (carrying it as their
// device pixel ratio), so a painter on them draws the same layout with more pixels.
void setDensity(double density);
double density();

QImage transparentImage(int w, int h);
QImage opaqueImage(int w, int h, const QColor& fill);
void antialiased(QPainter& p);

QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, int alpha);
double smoothstep(double e0, double e1, double x);

// A true separable Gaussian blur (edges clamped), on any 32-bit picture.
QImage gaussianBlur(const QImage& src, double sigma);

// A tapered limb with round ends, from a (width wa) to b (width wb).
QPainterPath limb(QPointF a, QPointF b, double wa, double wb);

// A soft drop shadow of `shape`, painted before the shape itself.
void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double blur, int alpha);

// The user-interface typeface; Liberation Sans is Debian's metric twin of Helvetica.
QFont uiFont(double pixelSize, bool bold = false);

// ---- the pictures --------------------------------------------------------------------------

// Landscape.cpp
QImage landscape();             // fonddecor.jpg
QImage landscapeBlurred();      // fonddecorFlou.jpg
QImage gradientRamp(bool left); // gradient_left.jpg / gradient_right.jpg
QImage studioBackdrop();        // background_3D_effect.jpg
QImage viewfinderLandscape();   // backgroundViseur.png

// Figures.cpp
QImage photographer(); // photographe.png
QImage subject();      // modele.png

// Diaphragm.cpp
QImage diaphragmClosed();      // aperture_new_icon_bague_full.png
QImage diaphragmRing();        // aperture_new_icon_bague.png
QImage diaphragmBlades(int n); // aperture_new_icon_lamelles-0n.png, n = 1..5
QImage diaphragmHalo();        // aperture_new_icon_halo.png
// The blades themselves, shared with the splash emblem.
void paintBlades(QPainter& p, QPointF centre, double radius, double phaseDeg, double opening);

// Chrome.cpp
QImage windowBackground(); // background_grey.png
QImage panelBackground();  // zone_black.png
QImage screenFrame();      // background_grey_screen_03.png
QImage screenFrameMask();  // background_grey_screen_mask_03.png
QImage rulerBackground();  // regle.jpg
QImage bubbleBackground(); // background_bubble_grey.png
QImage splash();           // splashScreeen.jpg
QImage splashMask();       // splashScreeen-pask.jpg

// Controls.cpp
QImage sliderTrack();                 // Slider_background_07.png
QImage sliderCursor();                // slider_cursor_08.png
QImage hyperfocalPointer(bool above); // pointeurHaut.png / pointeurBas.png
QImage toggleTrack();                 // background_checkBox_03.png
QImage toggleKnob();                  // background_checkBox_Button_03.png
enum class ButtonState { Normal, Over, Down, Disabled };
QImage pagingButton(bool next, ButtonState state); // Next*.png / Previous*.png

// Icons.cpp
QImage iconCamera();      // icon_APN.png
QImage iconFocal();       // icon_FOCAL.png
QImage iconAperture();    // icon_APERTURE.png
QImage iconAngle();       // detail_angle_OK.png
QImage iconFocusPoint();  // detail_focus_icon_st.png
QImage iconNearLimit();   // detail_focus_limitLeft_OK.png
QImage iconFarLimit();    // detail_focus_limitRight_OK.png
QImage iconDepth();       // detail_focus_limit_OK.png
QImage iconHyperfocal();  // detail_focus_hyperfocale_OK.png
QImage iconSeparator();   // separator_distance.png
QImage iconRealFrame();   // proxy_over@2x.png
QImage noCameraPicture(); // noCamera.png
QImage prefsGeneral();    // PrefApp_32.png
QImage prefsCameras();    // ImageCapture_32.png
QImage prefsLens();       // apertureicon_32.png
// Line-art glyphs shared by icons of several sizes, drawn in a unit box scaled by the caller.
void cameraGlyph(QPainter& p, const QRectF& box, const QColor& c, double penWidth);
void apertureGlyph(QPainter& p, QPointF centre, double radius, const QColor& c, double penWidth);

// Bodies.cpp: the camera-body illustrations, 139 x 111 times `scale` (1, or 2 for dense
// screens).
QImage bodyIllustration(const QString& kind, int scale = 1);
QStringList bodyKinds();

// Click.cpp: the click as 16-bit mono PCM WAV bytes.
QByteArray clickWav();

} // namespace assetgen
