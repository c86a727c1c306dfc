#include "ui/kit/fonts.h"

#include <QStringList>

#include <cmath>

namespace tolvenar {

namespace {

// The original face first where it is installed (Windows), then a metric look-alike:
// DejaVu Sans shares Verdana's wide, large-x-height design; Liberation Sans matches the
// Arial-like widths of MS Sans Serif.
QStringList Families(FontFace face) {
    switch (face) {
        case FontFace::Verdana:
            return {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
        case FontFace::MsSansSerif:
            return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    }
    return {};
}

}  // namespace

QFont MapFont(const FontSpec& spec) {
    QFont font;
    font.setFamilies(Families(spec.face));
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace tolvenar
