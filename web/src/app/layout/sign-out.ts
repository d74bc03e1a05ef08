import { useNavigate } from 'react-router';
import { useAuthStore } from '@/services/session/auth-store';

/** "Salir": the session keys go, then the sign-in page. */
export function useSignOut(): () => Promise<void> {
  const navigate = useNavigate();
  return async () => {
    await useAuthStore.getState().logout();
    navigate('/login');
  };
}
