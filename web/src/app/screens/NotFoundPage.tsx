import { useNavigate } from 'react-router';
import { Button } from '@/ui/button';

export function NotFoundPage() {
  const navigate = useNavigate();
  return (
    <div className="flex h-full min-h-[60vh] flex-col items-center justify-center gap-3 px-6 text-center">
      <h1 className="text-7xl font-bold text-slate-900 dark:text-slate-100">404</h1>
      <p className="text-lg text-slate-600 dark:text-slate-400">Página no encontrada</p>
      <Button className="mt-2" onClick={() => navigate('/')}>
        Volver al inicio
      </Button>
    </div>
  );
}
