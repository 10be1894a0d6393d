/*
 * Opens the preview boxes one at a time, each destroyed before the next is made.
 */
#include "filepreviewing.h"

#include <memory>

#include "dialogue.h"
#include "previewbox.h"

void PreviewFiles(const QStringList& files) {
    for (const QString& file : files) {
        const auto box = std::make_unique<TPreviewBox>(nullptr, file, Origin);
        box->ShowModal();
    }
}
