// The question dialog's picture pane: the attribute's picture, read once, drawn into the
// picture frame at its top-left corner, scaled to fit the frame with its aspect ratio kept.
// Every failure leaves the pane empty without a word.

#include "app/FactsDlg.h"

#include "runtime/FileRead.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace {

// The most bytes a picture file the pane can show may hold. The decoder refuses any picture
// whose pixels take more than its allocation limit, and a bitmap file holds its pixels at most
// uncompressed, after its headers and palette (given a mebibyte here).
std::size_t MaxPictureFileBytes() {
    constexpr std::size_t kMebibyte = std::size_t(1) << 20;
    constexpr auto kMemoryBlock = static_cast<std::size_t>(std::numeric_limits<int>::max());
    const int limit = QImageReader::allocationLimit();
    if (limit <= 0) {
        return kMemoryBlock; // no limit but the size of one memory block
    }
    return std::min(kMemoryBlock, (static_cast<std::size_t>(limit) + 1) * kMebibyte);
}

} // namespace

void CFactsDlg::ShowPicture() {
    if (!m_bPictureRead) {
        m_bPictureRead = true;
        LoadPictureFromFile(m_strPictureFile);
    }
    m_staticPicture->update(); // drawn by the frame's next paint
}

bool CFactsDlg::LoadPictureFromFile(const QString& path) {
    // Only a regular file, opened without blocking, and never more than a picture can hold: a
    // pipe, a device or an oversized file gives no picture.
    const std::optional<std::string> bytes =
        ReadRegularFile(QFile::encodeName(path).toStdString(), MaxPictureFileBytes());
    if (!bytes || bytes->empty()) {
        return false;
    }
    return LoadPictureFromMemory(bytes->data(), static_cast<int>(bytes->size()));
}

bool CFactsDlg::LoadPictureFromMemory(const char* bytes, int length) {
    auto picture = std::make_unique<QImage>();
    if (!picture->loadFromData(reinterpret_cast<const uchar*>(bytes), length) ||
        picture->isNull()) {
        return false;
    }
    m_pPicture = std::move(picture);
    return true;
}

void CFactsDlg::ReleasePicture() {
    m_pPicture.reset();
}

bool CFactsDlg::DrawPicture(QPainter& painter, int x, int y, double scale) {
    if (m_pPicture == nullptr) {
        return false;
    }
    const QSize frame = m_staticPicture->size();
    const QSize picture = m_pPicture->size();
    const double fit = std::min(static_cast<double>(frame.width()) / picture.width(),
                                static_cast<double>(frame.height()) / picture.height());
    const int width = static_cast<int>(picture.width() * fit * scale);
    const int height = static_cast<int>(picture.height() * fit * scale);
    return RenderPicture(painter, x, y, width, height);
}

bool CFactsDlg::RenderPicture(QPainter& painter, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(x, y, width, height), *m_pPicture);
    return true;
}

void CFactsDlg::OnPaint() {
    if (m_strPictureFile.isEmpty() || !m_bPictureLoaded) {
        return;
    }
    QPainter painter(m_staticPicture);
    DrawPicture(painter, 0, 0, 1.0);
}
