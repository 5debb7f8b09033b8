#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("RavoVEV");
  QMainWindow window;
  window.setWindowTitle("RavoVEV");
  window.showMaximized();
  return QApplication::exec();
}
