#include "app/form1.h"

#include "common/word_table.h"

namespace falbrin {

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QString::fromStdString(Text("Falbrin")));
    setFixedSize(kDesignWidth, kDesignHeight);
    move(0, 0);
}

}  // namespace falbrin
