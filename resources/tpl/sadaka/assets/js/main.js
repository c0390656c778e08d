// What the theme cannot say in a style sheet.
jQuery(function ($) {
    'use strict';

    // A data table that is wider than the screen scrolls by itself, so that the page around it stays put.
    $('table.grid').not('.table-container table').wrap('<div class="table-container"></div>');

    // A visitor has no menu to unfold.
    $('.navbar-toggle').toggleClass('hidden', $('#navbar a').length === 0);

    // Bootstrap leaves an open dialog hidden from screen readers.
    $(document).on('show.bs.modal hidden.bs.modal', '.modal', function (event) {
        $(this).attr('aria-hidden', event.type === 'hidden');
    });
});
