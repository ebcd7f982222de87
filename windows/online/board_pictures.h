// The small pictures beside a player on the online boards: the country's flag and the sex
// picture ("FaceMan16" or "FaceWoman16"), drawn the same way in the world top ten and the chat.
#pragma once

#include <QPainter>
#include <QToolButton>
#include <string_view>

#include "windows/online/online_service.h"

namespace falbrin::net {

/// Draws the flag of `country` at flagAt and the sex picture of `sex` ("W" a woman, else a man)
/// at sexAt.
void DrawPlayerMarks(QPainter& painter, const OnlineContext& context, std::string_view country,
                     std::string_view sex, QPoint flagAt, QPoint sexAt);

/// The refresh button of the online lists ("AdvButR"), hidden until its timer shows it.
QToolButton* MakeRefreshButton(QWidget* parent);

/// The "No Connect" text of a failed read, centred in a rectangle.
void DrawNoConnect(QPainter& painter, const QRect& area);

}  // namespace falbrin::net
