#pragma once
// Opening a document or an address with the desktop's program for it.
//
// Starting the opener is not enough to know that anything will open: the
// desktop's opener (xdg-open) starts whether or not a program is set for the
// type, then fails on its own, out of sight. So the handler is looked up first
// (xdg-mime, as the opener itself does) and the caller can say so when there
// is none. Only addresses the program itself makes are opened; they are passed
// as one argument, never through a shell.
#include <QString>

class QUrl;

// The lookup key of url: the file's MIME type for a local file,
// "x-scheme-handler/" + the scheme otherwise.
QString HandlerKey(const QUrl& url);

// The desktop entry of the program set for key ("firefox.desktop"), or for web
// pages and addresses the web browser named by $BROWSER or x-www-browser;
// empty when the desktop has none.
QString DesktopHandler(const QString& key);

// Starts the desktop's opener on url when a program for it exists; false
// when there is none, or the opener is missing or could not start.
bool OpenWithDesktop(const QUrl& url);
