#include "contact_sheet.h"

#include "render_plan.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace tolvenar::assetrender {

namespace {

constexpr int kSheetWidth = 1240;
constexpr int kMargin = 16;
constexpr int kCellWidth = 200;
constexpr int kLabelHeight = 34;
constexpr int kFixedScale = 3;  // the 32-pixel pictures are also shown enlarged

QImage ReadPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

struct Cell {
    RenderJob Job;
    QImage Picture;
};

}  // namespace

QImage DrawContactSheet(const QString& root) {
    // Lay out first: one row block per list, cells wrapped at the sheet width.
    std::vector<std::vector<Cell>> sections;
    QString current;
    for (const RenderJob& job : AllRenderJobs()) {
        // The sheet shows what a standard screen shows: no high-density copies, no desktop icons.
        if (job.Scale != 1 || job.List == QStringLiteral("hicolor")) {
            continue;
        }
        if (job.List != current) {
            sections.emplace_back();
            current = job.List;
        }
        sections.back().push_back({job, ReadPicture(root + "/" + job.Output)});
    }
    const int perRow = (kSheetWidth - 2 * kMargin) / kCellWidth;
    auto cellHeight = [](const std::vector<Cell>& row) {
        int tallest = 0;
        for (const Cell& cell : row) {
            const int height = cell.Picture.isNull() ? 60 : cell.Picture.height();
            tallest = std::max(tallest, cell.Job.Entry == 0 ? height * kFixedScale : height);
        }
        return tallest + kLabelHeight;
    };
    int totalHeight = kMargin;
    for (const auto& section : sections) {
        totalHeight += 28;
        for (std::size_t i = 0; i < section.size(); i += perRow) {
            std::vector<Cell> row(section.begin() + i,
                                  section.begin() + std::min(section.size(), i + perRow));
            totalHeight += cellHeight(row) + 8;
        }
    }

    QImage sheet(kSheetWidth, totalHeight + kMargin, QImage::Format_RGB32);
    sheet.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter painter(&sheet);
    QFont heading = painter.font();
    heading.setPixelSize(18);
    heading.setBold(true);
    QFont label = painter.font();
    label.setPixelSize(12);
    int y = kMargin;
    for (const auto& section : sections) {
        painter.setFont(heading);
        painter.setPen(Qt::black);
        const QString title = section.front().Job.Entry == 0
                                  ? QStringLiteral("Fixed pictures (shown at 1x and 3x)")
                                  : section.front().Job.List;
        painter.drawText(kMargin, y + 20, title);
        y += 28;
        for (std::size_t i = 0; i < section.size(); i += perRow) {
            std::vector<Cell> row(section.begin() + i,
                                  section.begin() + std::min(section.size(), i + perRow));
            const int height = cellHeight(row);
            int x = kMargin;
            for (const Cell& cell : row) {
                if (cell.Picture.isNull()) {
                    const QRect box(x, y, 120, 60);
                    painter.setPen(QPen(Qt::red, 2));
                    painter.drawRect(box);
                    painter.drawLine(box.topLeft(), box.bottomRight());
                    painter.drawLine(box.topRight(), box.bottomLeft());
                } else if (cell.Job.Entry == 0) {
                    painter.drawImage(x, y, cell.Picture);
                    painter.drawImage(
                        QRect(x + cell.Picture.width() + 8, y, cell.Picture.width() * kFixedScale,
                              cell.Picture.height() * kFixedScale),
                        cell.Picture);
                } else {
                    painter.drawImage(x, y, cell.Picture);
                }
                painter.setFont(label);
                painter.setPen(cell.Picture.isNull() ? Qt::red : Qt::black);
                const QString text =
                    cell.Job.Entry == 0
                        ? cell.Job.Key
                        : QStringLiteral("%1. %2").arg(cell.Job.Entry).arg(cell.Job.Key);
                painter.drawText(x, y + height - kLabelHeight + 14,
                                 cell.Picture.isNull() ? text + " (missing)" : text);
                if (!cell.Picture.isNull()) {
                    painter.drawText(x, y + height - kLabelHeight + 28,
                                     QStringLiteral("%1 x %2")
                                         .arg(cell.Picture.width())
                                         .arg(cell.Picture.height()));
                }
                x += kCellWidth;
            }
            y += height + 8;
        }
    }
    painter.end();
    return sheet;
}

}  // namespace tolvenar::assetrender
