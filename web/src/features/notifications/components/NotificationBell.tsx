// Placeholder until the bell lands: the header shows one.
export function NotificationBell() {
  return null;
}
