// Generator of the framed panels of the table: the deal counter's frame "RamkaDBSm" (130 x 70)
// and "RamkaDBBg" (twice that), the chat strip's frame "RamkaERSm" (130 x 90) and "RamkaERBg",
// and the notice bar "AdvBar3" (350 x 80, shown at that size and at half of it), all type 10.
// Usage: falbrin-gen-table-frames OUTPUT_FOLDER
#include "resources/generators/artlib/plates.h"
#include "resources/generators/artlib/resource_folder.h"

using namespace falbrin::art;

namespace {

constexpr int kLargeFactor = 2;
constexpr QSize kDealCounter{130, 70};
constexpr QSize kChatStrip{130, 90};
constexpr QSize kNoticeBar{350, 80};
constexpr double kFrameRadius = 8.0;
constexpr double kFrameBorder = 8.0;

QImage FramedField(QSize size, int factor) {
    QImage frame(size * factor, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    const QRectF whole(frame.rect());
    DrawWoodFrame(painter, whole, kFrameRadius * factor);
    const double border = kFrameBorder * factor;
    DrawRecessedField(painter, whole.adjusted(border, border, -border, -border), factor);
    return frame;
}

QImage NoticeBar() {
    QImage bar(kNoticeBar, QImage::Format_ARGB32_Premultiplied);
    bar.fill(Qt::transparent);
    QPainter painter(&bar);
    DrawIvoryPlate(painter, QRectF(bar.rect()), 14.0, 2.0);
    return bar;
}

void MakeFrames(ResourceFolder& out, const QStringList&) {
    out.savePng(kTypeRaw, QStringLiteral("RamkaDBSm"), FramedField(kDealCounter, 1));
    out.savePng(kTypeRaw, QStringLiteral("RamkaDBBg"), FramedField(kDealCounter, kLargeFactor));
    out.savePng(kTypeRaw, QStringLiteral("RamkaERSm"), FramedField(kChatStrip, 1));
    out.savePng(kTypeRaw, QStringLiteral("RamkaERBg"), FramedField(kChatStrip, kLargeFactor));
    out.savePng(kTypeRaw, QStringLiteral("AdvBar3"), NoticeBar());
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeFrames);
}
