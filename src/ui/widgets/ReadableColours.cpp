// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadableColours.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace garbolin::ui {

namespace {

// Adjusts text colours so that they stand out from their background when the palette is dark.
// Contrast is computed from gamma-corrected luminance, and a colour that falls short is moved in
// HSL lightness until it reaches the aimed ratio or ends at white or black. A per-control event
// filter remembers the palette found at the first polish and derives each later colour from that
// one, never from its own earlier result. It must therefore be attached before the control is
// polished.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// A grey has no hue and reports -1, which is raised to 0; its saturation of 0 makes the hue
// irrelevant. The clamp absorbs a lightness stepped slightly past either end.
QColor withLightness(const QColor& colour, double lightness) {
    const QColor hsl = colour.toHsl();
    return QColor::fromHslF(std::max(hsl.hslHueF(), 0.0f), hsl.hslSaturationF(),
                            static_cast<float>(std::clamp(lightness, 0.0, 1.0)))
        .toRgb();
}

// Re-applies a control's readable text colour; owned by the control.
class ReadableText : public QObject {
  public:
    ReadableText(QWidget* control, QPalette::ColorRole role, std::function<QColor()> background)
        : QObject(control), control_(control), role_(role), background_(std::move(background)) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_) {
            return false;
        }
        switch (event->type()) {
            case QEvent::Polish:
                // Only the first polish records the palette: a later one would record the replaced
                // colour as the designed one.
                if (!polished_) {
                    polished_ = true;
                    designed_ = control_->palette();
                    apply();
                }
                break;
            case QEvent::PaletteChange:
            case QEvent::ApplicationPaletteChange:
                // The palette is resolved anew while this event travels;
                // recolour once it has settled.
                if (polished_ && !applying_ && !pending_) {
                    // Several palette events before the queued call runs lead to one recolouring.
                    pending_ = true;
                    // Passing this as context drops the queued call if the control, and this
                    // object with it, is destroyed first.
                    QMetaObject::invokeMethod(
                        this, [this] { apply(); }, Qt::QueuedConnection);
                }
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void apply() {
        pending_ = false;
        // setPalette sends PaletteChange at once, back into eventFilter; without this flag each
        // recolouring would queue another, without end.
        applying_ = true;
        control_->setPalette(designed_);  // takes up the desktop's colours afresh
        const QColor text = control_->palette().color(QPalette::Active, role_);
        // The background is asked for after the designed palette is back, since it may be read
        // from this same control.
        const QColor readable = readableTextColour(text, background_());
        if (readable != text) {
            QPalette adjusted = designed_;
            // The disabled group keeps its designed colour.
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                adjusted.setColor(group, role_, readable);
            }
            control_->setPalette(adjusted);
        }
        applying_ = false;
    }

    QWidget* control_;
    QPalette::ColorRole role_;
    std::function<QColor()> background_;
    QPalette designed_;
    bool polished_ = false;
    bool applying_ = false;
    bool pending_ = false;
};

}  // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    // Ordering by luminance makes the arguments interchangeable: black and white give 1.05 / 0.05
    // = 21, equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isDarkPalette(const QPalette& palette) {
    // Asked for every cell painted: the weighted channels tell darker from
    // lighter without the gamma curve.
    const auto brightness = [](const QColor& colour) {
        // The weights add up to 10000, so the largest sum is 2550000 and fits an int.
        const QRgb rgb = colour.rgb();
        return 2126 * qRed(rgb) + 7152 * qGreen(rgb) + 722 * qBlue(rgb);
    };
    return brightness(palette.color(QPalette::Active, QPalette::Window)) <
           brightness(palette.color(QPalette::Active, QPalette::WindowText));
}

QColor counterpartTextColour(const QColor& designed, const QColor& background) {
    if (contrastRatio(designed, background) >= kAimedTextContrast) {
        return designed;
    }
    const bool towardsWhite =
        contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background);
    const double original = designed.toHsl().lightnessF();
    // A dark blue of lightness 0.25 starts at 0.75 on a dark background, while a light one of 0.8
    // stays at 0.8 rather than dropping to 0.2.
    const double mirrored = 1.0 - original;
    // Start from the mirrored lightness when it lies on the way out.
    double lightness = towardsWhite ? std::max(original, mirrored) : std::min(original, mirrored);
    constexpr double kStep = 0.01;
    QColor candidate = withLightness(designed, lightness);
    while (contrastRatio(candidate, background) < kAimedTextContrast) {
        // Tested before stepping, so the loop ends even where the aim is out of reach. White's and
        // black's contrasts with one background multiply to 21, so the better is at least about
        // 4.58, still above kMinimumTextContrast.
        if (towardsWhite ? lightness >= 1.0 : lightness <= 0.0) {
            break;  // white or black: as far as it goes
        }
        lightness += towardsWhite ? kStep : -kStep;
        candidate = withLightness(designed, lightness);
    }
    return candidate;
}

QColor readableTextColour(const QColor& designed, const QColor& background) {
    // The application's palette decides, not that of the control being coloured.
    if (!isDarkPalette(QGuiApplication::palette())) {
        return designed;
    }
    return counterpartTextColour(designed, background);
}

void keepTextReadable(QWidget* control, QPalette::ColorRole textRole,
                      std::function<QColor()> background) {
    // The control owns the new object as its QObject parent and deletes it, so no pointer is kept.
    new ReadableText(control, textRole, std::move(background));
}

QColor backgroundBehind(const QWidget* control) {
    for (const QWidget* widget = control; widget != nullptr; widget = widget->parentWidget()) {
        // A window ends the search even without autoFillBackground, so colours of a parent window
        // are not picked up for a dialog.
        if (widget->autoFillBackground() || widget->isWindow()) {
            return widget->palette().color(QPalette::Active, widget->backgroundRole());
        }
    }
    // Reached when control is null.
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
}

}  // namespace garbolin::ui
