#pragma once
// Tells assistive technology a text to read out when it can, without moving
// the focus (a polite announcement), as coming from source: through Qt where
// Qt announces (6.8 on), otherwise as Qt's own bridge to the desktop's
// accessibility bus (AT-SPI) would send it. Nothing when no one listens.
class QObject;
class QString;

void AnnouncePolitely(QObject* source, const QString& text);
