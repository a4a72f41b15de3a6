/*
 * Clears the combo box and refills it with the entries from categoryComboEntries.
 */
#include "records/ui/category_combo.h"

#include "records/categories.h"

#include <QComboBox>

namespace kx {

void nacticomba(QComboBox *list) {
    list->clear();
    list->addItems(categoryComboEntries());
}

} // namespace kx
