import { useNavigate } from 'react-router';
import { useAuthStore } from '@/services/session/auth-store';
import { endSession } from '@/services/session/end-session';
import { destinations } from '@/lib/destinations';

/** "Salir": the session keys go, the page forgets the business, then the sign-in page. */
export function useSignOut(): () => Promise<void> {
  const navigate = useNavigate();
  return async () => {
    await useAuthStore.getState().logout();
    endSession();
    navigate(destinations.login.href());
  };
}
