// The plan page: clicks on day cells make a selection, and a confirmed dialog posts it. The catering page loads this
// script too, for its first line.
jQuery(function ($) {
    'use strict';

    $('.no-js').hide();

    // The midnights of the selected days by person: {"u12": ["1541026800", "1541113200"]}.
    var selectedDays = {};
    var selectedCount = 0;

    function remember(uid, day, selected) {
        var key = 'u' + uid;
        var days = selectedDays[key] = selectedDays[key] || [];
        if (selected)
            days.push(day);
        else
            days.splice(days.indexOf(day), 1);
    }

    function setField(form, name, value) {
        $(form).find('[name=' + name + ']').val(value);
    }

    // Every dialog's button has the id "submit", so it is looked up by attribute.
    function postOnConfirm(dialog, form, mode) {
        $(dialog).find('[id=submit]').click(function () {
            setField(form, 'days', JSON.stringify(selectedDays));
            if (mode)
                setField(form, 'mode', mode);
            $(form).submit();
        });
    }

    // One handler on the table serves all of its cells.
    $('.clickable-cols').on('click', 'tbody td.selectable', function () {
        var selected = $(this).toggleClass('selected').hasClass('selected');
        var day = this.id;
        var uid = this.parentNode.id;
        console.log('day ' + day + ' on uid ' + uid + ' was clicked');

        selectedCount += selected ? 1 : -1;
        if (day && uid)
            remember(uid, day, selected);
        $('#planToolbar .btn').prop('disabled', selectedCount === 0);
    });

    $('#planToolbar .btn').click(function () {
        console.log('selectedDays:' + JSON.stringify(selectedDays));
    });

    $('#dropdownShiftsMenu .dropdown-item').click(function () {
        setField('#planEditForm', 'mode', 'shift');
        setField('#planEditForm', 'shift', this.id);
        $('#planShiftTextContainer').text($(this).text());
    });

    postOnConfirm('#planEntranceModal', '#planEntranceForm');
    postOnConfirm('#planEditModalShift', '#planEditForm');
    postOnConfirm('#planEditModalFreeDay', '#planEditForm', 'free');
    postOnConfirm('#planEditModalDelete', '#planEditForm', 'delete');
});
