import { ArrowLeft } from 'lucide-react';
import { useNavigate } from 'react-router';
import { Button } from '@/ui/button';

export function NotAuthorizedPage() {
  const navigate = useNavigate();
  return (
    <div className="flex h-full min-h-[60vh] flex-col items-center justify-center gap-3 px-6 text-center">
      <h1 className="text-3xl font-bold text-slate-900 dark:text-slate-100">No autorizado 😰</h1>
      <p className="text-slate-600 dark:text-slate-400">No tienes permiso para acceder a esta página.</p>
      <Button className="mt-2" onClick={() => navigate('/')}>
        <ArrowLeft className="h-4 w-4" aria-hidden />
        Volver al inicio
      </Button>
    </div>
  );
}
