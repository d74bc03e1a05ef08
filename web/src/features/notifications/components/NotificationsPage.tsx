// Placeholder until the notifications page lands.
export function NotificationsPage() {
  return null;
}
