// The branch cards of the catering page: one is open at a time, and while any holds pieces, only those can be opened.
(() => {
    'use strict';

    const accordion = $('#accordionCateringCenter');
    const areas = accordion.find('.card > .collapse');
    const branchButtons = accordion.find('.card-header button');
    const closingDelayMs = 200;
    const hasPieces = (index, field) => Number(field.value) !== 0;

    function refreshCards() {
        const fields = accordion.find('input.orderInput');
        fields.filter(hasPieces).addClass('yellow');
        fields.not(hasPieces).removeClass('yellow').css('background-color', '');

        areas.each((index, element) => {
            const area = $(element);
            const button = branchButtons.eq(index);
            const ordered = area.find(fields).is(hasPieces);
            const barred = !ordered && fields.is(hasPieces);
            button.prop('disabled', barred).toggleClass('disabled', barred).toggleClass('yellow', ordered);
            area.toggleClass('show', ordered);
            if (ordered) {
                button.attr('aria-expanded', 'true').removeClass('collapsed');
                area.attr('aria-expanded', 'true').addClass('collapse in').css('height', '');
            }
        });
    }

    branchButtons.on('click', (event) => {
        const others = areas.not(event.currentTarget.dataset.target);
        // Bootstrap then marks the clicked button anew.
        branchButtons.add(others).attr('aria-expanded', 'false');
        setTimeout(() => others.removeClass('in show'), closingDelayMs);
    });
    accordion.on('click', '.orderStep', refreshCards);
    $(window).on('load', refreshCards);
})();
