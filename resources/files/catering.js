// The quantity fields of the catering page, and the lock that allows one item of each food type.
'use strict';

function quantityOf(field) {
    return Number(field.value);
}

// Mode 1 allows one item of a type in each segment's table, and a higher mode one on the whole page.
function lockOrderedTypes(table) {
    const mode = Number(document.getElementById('orderLimit')?.value);
    if (!(mode > 0))
        return;
    const fields = [...(mode > 1 ? document : table).querySelectorAll('input.orderInput')];
    const orderedTypes = new Set(fields.filter(quantityOf).map((field) => field.dataset.type));
    for (const field of fields)
        field.disabled = quantityOf(field) === 0 && orderedTypes.has(field.dataset.type);
}

function changeQuantity(id, table, step) {
    const field = document.getElementById(id);
    const quantity = quantityOf(field) + step;
    if (!field.disabled && quantity >= 0 && (step < 0 || !field.max || quantity <= Number(field.max))) {
        field.value = quantity;
        field.style.backgroundColor = field.value === field.defaultValue ? '' : '#EDCE42';
    }
    lockOrderedTypes(table);
}

function decrease(id, table) {
    changeQuantity(id, table, -1);
}

function increase(id, table) {
    changeQuantity(id, table, +1);
}

$(() => {
    document.querySelectorAll('table.tableSegment').forEach(lockOrderedTypes);
    $('#personSel, #branchSel').on('change', () => document.getElementById('selectForm').submit());
    // A browser does not post disabled fields.
    $('#cateringOrderSubmit').on('click', () => $('#cateringOrderForm input').prop('disabled', false));
});
