// tarnwick-artgen: renders one piece of the program's art and writes it to a file.
//
//   tarnwick-artgen faces <deck.svgz> <cell width> <cell height> <out.png>
//   tarnwick-artgen marker rank|suit|stock <slot> <out>
//   tarnwick-artgen back <pattern> <out.bmp>
//   tarnwick-artgen deck-back <deck.svgz> <out.bmp>
//   tarnwick-artgen texture <name> <out.bmp>
//   tarnwick-artgen logo <out.png>
//   tarnwick-artgen icon <icon.svg> <size> <out.png>
//
// The build runs it on the offscreen platform; the file format follows the extension.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "artgen.h"

namespace {

using namespace tarnwick::artgen;

QImage Render(const QStringList& args) {
  const QString& command = args[0];
  if (command == "faces" && args.size() == 5) {
    int width = args[2].toInt();
    int height = args[3].toInt();
    if (width <= 0 || height <= 0) return {};
    return RenderFaceSheet(args[1], width, height);
  }
  if (command == "marker" && args.size() == 4) {
    bool ok = false;
    int slot = args[2].toInt(&ok);
    return ok ? RenderMarker(args[1], slot) : QImage();
  }
  if (command == "back" && args.size() == 3) return RenderPatternBack(args[1]);
  if (command == "deck-back" && args.size() == 3) return RenderDeckBack(args[1]);
  if (command == "texture" && args.size() == 3) return RenderTexture(args[1]);
  if (command == "logo" && args.size() == 2) return RenderLogo();
  if (command == "icon" && args.size() == 4) {
    int size = args[2].toInt();
    return size > 0 ? RenderIcon(args[1], size) : QImage();
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) {
    std::fprintf(stderr, "usage: tarnwick-artgen <command> <arguments...> <output file>\n");
    return 2;
  }
  QImage image = Render(args);
  if (image.isNull()) {
    std::fprintf(stderr, "tarnwick-artgen: cannot render: %s\n", qPrintable(args.join(' ')));
    return 1;
  }
  QString output = args.last();
  QDir().mkpath(QFileInfo(output).absolutePath());
  // Every file but the icons, PNG or bitmap, is written opaque with 24-bit pixels: the
  // program makes the card corners transparent itself when it rounds them. Icons keep
  // their transparency for the desktop to draw them on any background.
  if (args[0] != "icon") image = image.convertToFormat(QImage::Format_RGB888);
  if (!image.save(output)) {
    std::fprintf(stderr, "tarnwick-artgen: cannot write %s\n", qPrintable(output));
    return 1;
  }
  return 0;
}
