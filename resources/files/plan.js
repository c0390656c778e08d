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

    // The ISO weekday of a day's midnight; its noon lies on the same date in the browser's time zone too.
    function weekdayOf(day) {
        var weekday = new Date((Number(day) + 43200) * 1000).getDay();
        return weekday === 0 ? 7 : weekday;
    }

    // A group whose shifts vary by weekday lists each shift once for each weekday that has it (0: every day). A shift
    // is offered only when every selected day has it, once, with the times of the first selected weekday.
    function offerShiftsOfSelectedDays() {
        var weekdays = {};
        $.each(selectedDays, function (key, days) {
            days.forEach(function (day) { weekdays[weekdayOf(day)] = true; });
        });
        $('#dropdownShiftsMenu, #planEntranceForm select[name=shift]').each(function () {
            var shifts = $(this).find('.dropdown-item, option');
            var has = {};
            shifts.each(function () {
                has[$(this).attr('data-weekday') + '_' + (this.id || this.value)] = true;
            });
            var shown = {};
            shifts.each(function () {
                var weekday = $(this).attr('data-weekday');
                var number = this.id || this.value;
                var offered = weekday === '0' || (weekdays[weekday] === true && !shown[number]
                    && Object.keys(weekdays).every(function (day) { return has[day + '_' + number]; }));
                shown[number] = shown[number] || offered;
                if (this.tagName === 'OPTION')
                    $(this).prop('disabled', !offered).prop('hidden', !offered);
                else
                    $(this).parent().toggle(offered);
            });
        });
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
        offerShiftsOfSelectedDays();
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

    offerShiftsOfSelectedDays();
    postOnConfirm('#planEntranceModal', '#planEntranceForm');
    postOnConfirm('#planEditModalShift', '#planEditForm');
    postOnConfirm('#planEditModalFreeDay', '#planEditForm', 'free');
    postOnConfirm('#planEditModalDelete', '#planEditForm', 'delete');
});
