// The one end of a signed-in session, whichever road ends it: "Salir", a
// refused renewal, a forced sign-out. Each road deletes its own settings keys
// and then comes here. The user goes first: the drafts' owner with it, so
// nothing cleared below is written over the drafts kept for that user. Then
// every registered store, the server-data cache and the notification socket
// (lib/stores/session-scoped.ts) forget the business, so the next sign-in
// reads everything again with its own.

import { forgetSession } from '@/lib/stores/session-scoped';
import { useAuthStore } from './auth-store';

export function endSession(): void {
  // The notification messages are the business's too: the next user's bell starts empty.
  useAuthStore.setState({ user: null, socket: null, messages: [] });
  forgetSession();
}
