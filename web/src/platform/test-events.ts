// Raises a native event the way the program does (tests only).
import './events';

export function emitForTest(event: string, payload: unknown): void {
  window.__QUOR_EVENTS__!.emit(event, payload);
}
