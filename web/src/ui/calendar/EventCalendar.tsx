// The shared event calendar (month, week, day and agenda) over
// react-big-calendar, loaded with its styles the first time a screen shows
// one. It knows nothing of what its events stand for: screens hand over
// events and receive the clicked event, slot or span. A crowded day shows a
// few events and a "+N más" that lists the rest (crowded.ts); an event picked
// there is handed back as if clicked in the view.

import { lazy, memo, startTransition, Suspense, useCallback, useDeferredValue, useEffect, useLayoutEffect, useMemo, useRef, useState, type ComponentType } from 'react';
import { useStableCallback } from '@/lib/hooks/use-stable-callback';
import { loadCalendar } from '@/lib/lazy-libraries';
import { SpinnerBox } from '../feedback';
import { agendaDays, calendarCulture, calendarMessages, localizerConfig, shownRange, slotChoice, type CalendarEvent, type CalendarView, type SlotChoice } from './calendar-setup';
import { eventsForView, isMore, type MoreEntry, type Shown } from './crowded';
import { AgendaTime, MoreList } from './MoreList';

export type EventCalendarProps<E extends CalendarEvent> = {
  events: E[];
  views?: CalendarView[];
  defaultView?: CalendarView;
  /** The day first shown; today when absent. */
  defaultDate?: Date;
  height?: number;
  /** The hour the day and week views open at (8 when absent). */
  scrollToHour?: number;
  onEventClick?: (event: E) => void;
  /** A click or a drag on empty space; without it the calendar cannot be selected. */
  onSlotSelect?: (choice: SlotChoice) => void;
  /** The time shown, each time the view or the day moves (see `shownRange`): a screen reads only that. */
  onRangeChange?: (range: { start: Date; end: Date }) => void;
};

type LoadedCalendarProps = {
  events: Shown<CalendarEvent>[];
  views: CalendarView[];
  height: number;
  scrollToHour: number;
  view: CalendarView;
  onView: (view: CalendarView) => void;
  date: Date;
  onNavigate: (date: Date) => void;
  /** An event or a "+N más" clicked. */
  onPick: (entry: Shown<CalendarEvent>) => void;
  onSlot?: (choice: SlotChoice) => void;
  /** Once the calendar is on the page. */
  onDrawn: () => void;
};

// The week and day views measure their hours' column a frame after they are
// drawn, and then draw the whole grid again with its width. The column is the
// same in every calendar of the page (same labels, same font): measured once,
// before the first paint, its width is handed to every later one, which then
// draws once.
let hoursColumnWidth: number | undefined;

// The library lays out and draws every event again whenever it renders (its
// context is rebuilt from its props each time): it is handed only props that
// stay the same until the events, the view or the day change.
const eventLook = (entry: Shown<CalendarEvent>) => (isMore(entry) ? { className: 'quor-more' } : entry.color ? { style: { backgroundColor: entry.color, borderColor: entry.color } } : {});

const noEvents: Shown<CalendarEvent>[] = [];
const components = { agenda: { time: AgendaTime } };

const LoadedCalendar = lazy(async () => {
  const [library] = await Promise.all([loadCalendar(), import('react-big-calendar/lib/css/react-big-calendar.css'), import('./event-calendar.css')]);
  const localizer = library.dateFnsLocalizer(localizerConfig);
  const Calendar = library.Calendar as unknown as ComponentType<Record<string, unknown>>;
  function BigCalendar({ events, views, height, scrollToHour, onPick, onSlot, onDrawn, view, onView, date, onNavigate }: LoadedCalendarProps) {
    useEffect(() => onDrawn(), [onDrawn]);
    const scrollToTime = useMemo(() => new Date(1970, 0, 1, scrollToHour), [scrollToHour]);
    const style = useMemo(() => ({ height }), [height]);
    const [gutterWidth, setGutterWidth] = useState(hoursColumnWidth);
    // The library's own root: attached before this component's layout effects run.
    const root = useRef<HTMLDivElement>(null);
    const elementProps = useMemo(() => ({ ref: root }), []);
    const selectSlot = useCallback((info: { start: Date; end: Date; action: 'select' | 'click' | 'doubleClick' }) => onSlot?.(slotChoice(info)), [onSlot]);
    useLayoutEffect(() => {
      if (gutterWidth !== undefined) return;
      // Measured as the library does (its box's width); the month and the agenda have no hours.
      const measured = root.current?.querySelector('.rbc-time-content > .rbc-time-gutter')?.getBoundingClientRect().width;
      if (!measured) return;
      hoursColumnWidth = measured;
      setGutterWidth(measured);
    }, [gutterWidth, view]);
    return (
      <Calendar
        localizer={localizer}
        culture={calendarCulture}
        messages={calendarMessages}
        events={events}
        views={views}
        view={view}
        onView={onView}
        date={date}
        onNavigate={onNavigate}
        style={style}
        elementProps={elementProps}
        width={gutterWidth}
        scrollToTime={scrollToTime}
        length={agendaDays}
        popup
        selectable={Boolean(onSlot)}
        onSelectEvent={onPick}
        onSelectSlot={selectSlot}
        eventPropGetter={eventLook}
        components={components}
      />
    );
  }
  return { default: memo(BigCalendar) };
});

export function EventCalendar<E extends CalendarEvent>({ events, views = ['month', 'week', 'day', 'agenda'], defaultView = 'week', defaultDate, height = 700, scrollToHour = 8, onRangeChange, onEventClick, onSlotSelect }: EventCalendarProps<E>) {
  const [view, setView] = useState<CalendarView>(defaultView);
  const [date, setDate] = useState<Date>(() => defaultDate ?? new Date());
  const [more, setMore] = useState<MoreEntry<E> | null>(null);
  // The screen's handlers may be new on each of its renders; the calendar keeps one of each.
  const rangeChanged = useStableCallback((range: { start: Date; end: Date }) => onRangeChange?.(range));
  const eventClicked = useStableCallback((event: E) => onEventClick?.(event));
  const slotSelected = useStableCallback((choice: SlotChoice) => onSlotSelect?.(choice));
  const onSlot = onSlotSelect ? slotSelected : undefined;
  const onPick = useCallback((entry: Shown<CalendarEvent>) => (isMore(entry) ? setMore(entry as MoreEntry<E>) : eventClicked(entry as E)), [eventClicked]);
  const { start, end } = shownRange(view, date);
  useEffect(() => rangeChanged({ start, end }), [start.getTime(), end.getTime()]); // eslint-disable-line react-hooks/exhaustive-deps
  const shownViews = useMemo(() => views, [views.join()]); // eslint-disable-line react-hooks/exhaustive-deps
  const shown = useMemo(() => eventsForView(events, view), [events, view]);
  // Drawn in steps, none long enough to hold the page: the grid, in a
  // transition (React yields between its pieces), then its events in another;
  // later events (a new answer, another week) as a transition too, so a click
  // on the toolbar moves the view at once and the events follow.
  const [gridWanted, setGridWanted] = useState(false);
  useEffect(() => startTransition(() => setGridWanted(true)), []);
  const [gridDrawn, setGridDrawn] = useState(false);
  const onDrawn = useCallback(() => startTransition(() => setGridDrawn(true)), []);
  const deferred = useDeferredValue(shown);
  const drawn = gridDrawn ? deferred : noEvents;
  return (
    <div className="quor-calendar rounded-lg border border-slate-200 bg-white p-3 dark:border-slate-800 dark:bg-slate-950" data-view={view}>
      <Suspense fallback={<SpinnerBox />}>
        {!gridWanted ? <SpinnerBox /> : <LoadedCalendar events={drawn} views={shownViews} height={height} scrollToHour={scrollToHour} view={view} onView={setView} date={date} onNavigate={setDate} onPick={onPick} onSlot={onSlot} onDrawn={onDrawn} />}
      </Suspense>
      {more && (
        <MoreList
          entry={more}
          onClose={() => setMore(null)}
          onPick={(event) => {
            setMore(null);
            eventClicked(event);
          }}
        />
      )}
    </div>
  );
}
